// The template and control numbers of the program's dialogs, one struct per template (or per pair
// of templates that share their controls), used by the template tables and by the dialog classes.
#pragma once

#include "resources/Dingbats.h"

namespace orvane {

// Each struct names a template's number and the controls its dialog reads and writes, in tab order.
// A radio group is named by its first button; the buttons after it are numbered in the template alone.

// The document head and body.

// Radio group: kType ("HTML 3.0", "HTML 2.0", "Netscape", "Microsoft Internet Explorer").
struct DocTypeIds {
    static constexpr int kTemplate = 119, kType = 1068;
};

struct BaseUrlIds {
    static constexpr int kTemplate = 109, kUrl = 1021;
};

struct MetaIds {
    static constexpr int kTemplate = 110, kHttpEquiv = 1022, kName = 1023, kContent = 1024;
};

struct BodyIds {
    static constexpr int kTemplate = 111, kBackground = 1025, kFixed = 1032, kTopMargin = 1074,
                         kLeftMargin = 1075, kBgColor = 1026, kText = 1028, kLink = 1029, kVLink = 1030,
                         kALink = 1031;
};

// Text and block attributes.

// Radio group: kRelation ("Positive", "Negative", "Absolute").
struct FontSizeIds {
    static constexpr int kTemplate = 106, kSize = 1013, kRelation = 1017;
};

struct BaseFontIds {
    static constexpr int kTemplate = 107, kSize = 1020;
};

// Radio group: kAlign ("None", "Left", "Right", "Center", "Justify").
struct ParagraphIds {
    static constexpr int kTemplate = 121, kAlign = 1073;
};

// Radio group: kAlign ("Left", "Right", "Center").
struct RuleIds {
    static constexpr int kTemplate = 122, kSrc = 1092, kAlign = 1093, kNoShade = 1097, kSize = 1094,
                         kWidth = 1095, kPercent = 1096;
};

// Radio group: kAlign ("None", "Left", "Center", "Right", "Decimal").
struct TabIds {
    static constexpr int kTemplate = 129, kTabId = 1143, kIndent = 1145, kTo = 1144, kAlign = 1146,
                         kDecimalPoint = 1147;
};

// Links, anchors, maps and images.

struct LinkIds {
    static constexpr int kTemplate = 112, kUrl = 1033;
};

struct NameIds {
    static constexpr int kTemplate = 113, kName = 1034;
};

// Radio groups: kUnits ("Pixels", "En", "Percent"), kAlign ("None", "Left", "Right", "Top", "Middle",
// "Bottom").
struct ImageIds {
    static constexpr int kTemplate = 114, kSrc = 1035, kAlt = 1046, kDynSrc = 1076, kLoop = 1078,
                         kLoopInfinite = 1079, kFileOpen = 1081, kMouseOver = 1080, kHSpace = 1082,
                         kVSpace = 1083, kWidth = 1044, kHeight = 1045, kUnits = 1052, kAlign = 1055,
                         kIsMap = 1042, kUseMap = 1043, kBorder = 1077;
};

// Radio group: kShape ("Rectangle", "Circle", "Polygon").
struct AreaIds {
    static constexpr int kTemplate = 120, kHref = 1071, kNoHref = 1072, kShape = 1069, kCoords = 1070;
};

// Radio groups: kUnits ("Pixels", "En", "Relative"), kAlign ("None", "Left", "Right", "Center", "Justify",
// "Left in window", "Right in window").
struct FigureIds {
    static constexpr int kTemplate = 139, kSrc = 1240, kNoFlow = 1241, kWidth = 1242, kHeight = 1243,
                         kUnits = 1244, kAlign = 1245, kImageMap = 1246;
};

// Lists and dingbats.

struct OrderedListIds {
    static constexpr int kTemplate = 133, kHeading = 1155, kCompact = 1156, kContinue = 1157, kSeqNum = 1159;
};

// Radio group: kWrap ("None", "Horizontal", "Vertical").
struct UnorderedListIds {
    static constexpr int kTemplate = 134, kHeading = 1160, kCompact = 1161, kPlain = 1162, kSrc = 1163,
                         kWrap = 1166;
};

// Radio group: kDingbat, the first of the 41 buttons, which the dingbat table numbers.
struct DingbatIds {
    static constexpr int kTemplate = 135, kDingbat = kDingbats[0].control;
};

// Scrolling text and background sound.

// Radio groups: kBehavior ("Scroll", "Slide", "Alternate"), kDirection ("Left", "Right"), kAlign ("Top",
// "Middle", "Bottom").
struct MarqueeIds {
    static constexpr int kTemplate = 118, kBehavior = 1061, kDirection = 1063, kAmount = 1064, kDelay = 1065,
                         kLoop = 1086, kLoopInfinite = 1085, kWidth = 1066, kWidthPercent = 1087,
                         kHeight = 1088, kHeightPercent = 1089, kBgColor = 1067, kAlign = 1084,
                         kHSpace = 1090, kVSpace = 1091;
};

struct SoundIds {
    static constexpr int kTemplate = 123, kSrc = 1098, kLoop = 1099, kLoopInfinite = 1100;
};

// Tables.

// Radio groups: kAlign ("None", "Left", "Center", "Right", "Justify", the two edges of the window), kUnits
// ("Pixels", "En", "Percentage").
struct TableIds {
    static constexpr int kTemplate = 137, kBorder = 1222, kCellPadding = 1239, kWidth = 1226, kAlign = 1225,
                         kUnits = 1227, kColSpec = 1228, kDecimalPoint = 1229, kNoWrap = 1223, kNoFlow = 1224;
};

// Radio groups: kType ("Data", "Row", "Heading"), kVAlign ("None", "Top", "Middle", "Bottom"), kAlign
// ("None", "Left", "Center", "Right", "Justify", the two borders of the window).
struct TableElementIds {
    static constexpr int kTemplate = 138, kType = 1230, kColSpan = 1231, kRowSpan = 1232, kVAlign = 1235,
                         kColSpec = 1236, kDecimalPoint = 1237, kAlign = 1234, kNoWrap = 1238;
};

// Forms.

// Radio group: kMethod ("Post", "Get").
struct FormIds {
    static constexpr int kTemplate = 124, kAction = 1101, kMethod = 1102, kUrlEncoded = 1104, kScript = 1103;
};

// Radio groups: kType (the eleven types, "Checkbox" to "Text"), kAlign ("None" to "Bottom").
struct InputIds {
    static constexpr int kTemplate = 125, kName = 1111, kValue = 1112, kType = 1105, kAccept = 1115,
                         kSrc = 1113, kMin = 1116, kMax = 1117, kAlign = 1119, kError = 1118, kChecked = 1109,
                         kDisabled = 1110, kSize = 1125, kMaxLength = 1126;
};

// Radio group: kAlign ("None" to "Bottom").
struct SelectIds {
    static constexpr int kTemplate = 127, kName = 1128, kSize = 1129, kMultiple = 1130, kDisabled = 1131,
                         kSrc = 1133, kAlign = 1132, kWidth = 1134, kHeight = 1135, kEns = 1136,
                         kError = 1137;
};

struct OptionIds {
    static constexpr int kTemplate = 128, kValue = 1138, kSelected = 1139, kDisabled = 1140, kError = 1141,
                         kShape = 1142;
};

// Attributes inside a tag.

// Radio group: kAlign ("Top", "Middle", "Bottom", "Left", "Right", "Center", "Justify", "Decimal").
struct AlignIds {
    static constexpr int kTemplate = 130, kAlign = 1148;
};

// Radio group: kClear ("All", "Left", "Right", "By").
struct ClearIds {
    static constexpr int kTemplate = 131, kClear = 1149, kAmount = 1150, kEns = 1151;
};

// Radio group: kLang ("English US", "English UK").
struct IdentIds {
    static constexpr int kTemplate = 132, kId = 1152, kLang = 1153, kClass = 1154;
};

struct DigestIds {
    static constexpr int kTemplate = 140, kDigest = 1247;
};

// The About box and the start-up credits box: they read and write no control.

struct AboutIds {
    static constexpr int kTemplate = 100;
};

struct CreditsIds {
    static constexpr int kTemplate = 126;
};

// Find and Replace.

// The two templates share their control numbers: kReplaceWith is in Replace only, and kUp, in Find only,
// starts the Direction group ("Up", "Down").
struct FindReplaceIds {
    static constexpr int kFindTemplate = 160, kReplaceTemplate = 161, kFindWhat = 1301, kReplaceWith = 1302,
                         kWholeWord = 1303, kMatchCase = 1304, kRegularExpression = 1305, kWrapAround = 1306,
                         kUp = 1307, kReplace = 1310, kReplaceAll = 1311, kStatus = 1312;
};

// Edit > Go to Line.

// kLabel says "&Line number (1 - N):"; kLineNumber holds the line, prefilled with the caret's.
struct GoToLineIds {
    static constexpr int kTemplate = 150, kLabel = 1201, kLineNumber = 1202;
};

}  // namespace orvane
