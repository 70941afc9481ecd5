// The encoding a document is shown in, which is also the encoding of the text typed into its dialogs.
#pragma once

namespace orvane {

// Utf8: typed text becomes its UTF-8 bytes. Latin1: typed text becomes one byte per character;
// a character Latin-1 cannot hold becomes '?'.
enum class TextEncoding { Utf8, Latin1 };

}  // namespace orvane
