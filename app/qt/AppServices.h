// What the application object uses outside its own windows, each one replaceable by a test.
#pragma once

namespace orvane {

class CreditsBox;
class UrlOpener;

// Given to CQuenApp's constructor, which owns none of them: each one given must outlive the
// application object. A null member stands for the program's own, which the application object
// makes and owns.
struct AppServices {
    CreditsBox* credits = nullptr;  // the start-up credits box
    UrlOpener* urls = nullptr;      // the web browser that previews are opened in
};

}  // namespace orvane
