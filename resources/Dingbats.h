// The dingbats the Dingbat dialog offers: control number, button label and the name written, by index.
#pragma once

#include <cstddef>

namespace orvane {

// The name is not derived from the label: "TN 3270" writes "tn3270", and the misspelt label
// "Unkown Document" writes "unknown.document".
struct Dingbat {
    int control;
    const char* label;
    const char* name;
};

inline constexpr Dingbat kDingbats[] = {
    {1196, "Archive", "archive"},
    {1053, "Audio", "audio"},
    {1054, "Binary Document", "binary.document"},
    {1056, "BinHex Document", "binhex.document"},
    {1057, "Calculator", "calculator"},
    {1058, "Caution", "caution"},
    {1059, "Clock", "clock"},
    {1060, "Compressed Document", "compressed.document"},
    {1106, "Disk Drive", "disk.drive"},
    {1107, "Diskette", "diskette"},
    {1108, "Display", "display"},
    {1197, "Document", "document"},
    {1120, "Fax", "fax"},
    {1121, "Filing Cabinet", "filing.cabinet"},
    {1122, "Film", "film"},
    {1123, "Fixed Disk", "fixed.disk"},
    {1124, "Folder", "folder"},
    {1198, "Form", "form"},
    {1199, "FTP", "ftp"},
    {1200, "Glossary", "glossary"},
    {1201, "Gopher", "gopher"},
    {1202, "Home", "home"},
    {1203, "Image", "image"},
    {1204, "Index", "index"},
    {1205, "Mail", "mail"},
    {1206, "Mail In", "mail.in"},
    {1207, "Mail Out", "mail.out"},
    {1208, "Map", "map"},
    {1209, "Mouse", "mouse"},
    {1210, "Next", "next"},
    {1211, "Parent", "parent"},
    {1212, "Previous", "previous"},
    {1213, "Printer", "printer"},
    {1214, "Summary", "summary"},
    {1215, "Telnet", "telnet"},
    {1216, "Text Document", "text.document"},
    {1217, "TN 3270", "tn3270"},
    {1218, "TOC", "toc"},
    {1219, "Trash", "trash"},
    {1220, "Unkown Document", "unknown.document"},
    {1221, "UUEncoded Document", "uuencoded.document"},
};

inline constexpr std::size_t kDingbatCount = sizeof(kDingbats) / sizeof(kDingbats[0]);

}  // namespace orvane
