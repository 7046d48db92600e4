/*
 * Holds one answer for the whole process, Off until Set replaces it, and reads it back through
 * Current; Parse matches lower-case words exactly and does not touch the stored answer.
 */
#include "game/core/services/ConsentAutoAnswer.h"

namespace {

ConsentAutoAnswer& Stored() {
    static ConsentAutoAnswer answer = ConsentAutoAnswer::Off;
    return answer;
}

} // namespace

void ConsentAutoAnswerSetting::Set(ConsentAutoAnswer answer) { Stored() = answer; }

ConsentAutoAnswer ConsentAutoAnswerSetting::Current() { return Stored(); }

std::optional<ConsentAutoAnswer> ConsentAutoAnswerSetting::Parse(std::string_view text) {
    if (text == "accept") return ConsentAutoAnswer::Accept;
    if (text == "decline") return ConsentAutoAnswer::Decline;
    if (text == "off") return ConsentAutoAnswer::Off;
    return std::nullopt;
}
