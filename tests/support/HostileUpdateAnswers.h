#pragma once
// Update files a hostile or broken server answers with (HTTP 200 each): none
// of them can be used, so each must end the check as a failed one, never as
// "nothing newer". The release each names is newer than any installed one.

#include <QByteArray>
#include <QList>

namespace HostileUpdateAnswers {

struct answer_t {
    const char* name;
    QByteArray body;
    // What the update library's trace says about it.
    const char* traced;
};

QList<answer_t> answers();

} // namespace HostileUpdateAnswers
