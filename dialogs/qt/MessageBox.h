// The program's message boxes: one place for their caption, frame, buttons and icons.
#pragma once

#include <QWidget>
#include <cstddef>
#include <span>
#include <string_view>

namespace orvane {

// The frame of a modal dialog or message box: a caption with the system menu and the close box, no
// minimize or maximize box.
inline constexpr Qt::WindowFlags kDialogFrame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

enum class MessageIcon { None, Warning, Question };
enum class MessageButtons { Ok, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// Shows `text` (UTF-8, plain) in a modal box owned by `owner`, captioned with the program's title,
// and returns the button chosen; Escape and the close box answer Cancel (or Ok for an OK-only box).
MessageAnswer ShowMessageBox(QWidget* owner, std::string_view text, MessageIcon icon,
                             MessageButtons buttons = MessageButtons::Ok);

// The same box with buttons of the captions given (UTF-8, with mnemonic marks), left to right:
// returns the index of the one chosen. Enter chooses `preferred`; Escape and the close box `escape`.
std::size_t ShowChoiceBox(QWidget* owner, std::string_view text, MessageIcon icon,
                          std::span<const std::string_view> captions, std::size_t preferred,
                          std::size_t escape);

}  // namespace orvane
