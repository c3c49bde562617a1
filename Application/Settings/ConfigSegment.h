#pragma once
// Segment headers of "Configuration.icf": "[WORD]", "[WORD n]", "[WORD n-m]".

#include <QtGlobal>

enum configSegmentType_t : qint32 {
    SEGMENT_NONE = 0,
    SEGMENT_GENERAL = 1,
    SEGMENT_AUTOSTART = 2,
    SEGMENT_TEASER = 3,
    SEGMENT_PKG = 4,
    SEGMENT_VARIANT = 5,
    SEGMENT_BLOCKINGPRODUCT = 6,
    SEGMENT_REQUIREDPRODUCT = 7,
    SEGMENT_WEBUPDATE = 8,
    SEGMENT_INTERNAL = 9,
    SEGMENT_CLEANCACHE = 10,
    SEGMENT_FONT = 11,
    SEGMENT_OSSUPPORT = 12,
    SEGMENT_CUSTOMACTION = 13,
};

// A recognised header; numbers that the header does not carry are 0.
struct segmentHeader_t {
    configSegmentType_t type = SEGMENT_NONE;
    qint32 firstNumber = 0;
    qint32 secondNumber = 0;
};
