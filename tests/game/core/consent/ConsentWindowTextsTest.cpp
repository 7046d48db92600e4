/*
 * Checks the texts a consent window shows once they are prepared for their language. Arabic is
 * shaped into joined forms and put in display order, Hebrew is reversed, English is trimmed and a
 * long link caption is broken over two lines, and Hindi signs are moved into drawing order. These
 * tests compare returned strings directly. The last test builds the window from the consent
 * manager's own template and checks which company block, header text and font a Hindi content ends
 * up with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/data/Instantiate.h"
#include "engine/ui/Utf8.h"
#include "game/core/AdsTestSupport.h"
#include "game/core/consent/GDPRWindowController.h"
#include "game/core/consent/HindiBlockController.h"
#include "game/core/consent/UnicodeToKruti.h"
#include "game/core/consent/UserConsentLanguage.h"

using Orvane::UserConsentLanguage;

namespace {

// Decoding first makes each element one code point, so range checks and back() see whole
// characters instead of single UTF-8 bytes.
std::u32string Wide(const std::string& text) { return engine::Utf8::Decode(text); }

bool HasCodepointIn(const std::u32string& text, char32_t low, char32_t high) {
    for (const char32_t c : text) {
        if (c >= low && c <= high) return true;
    }
    return false;
}

} // namespace

TEST(ConsentWindowTexts, ArabicIsJoinedAndInDisplayOrder) {
    UserConsentLanguage arabic;
    arabic.languageIso = "ar";
    // One input holds every case at once: padding on both sides, a lam-alef pair, Western digits
    // and a word with a vowel mark.
    arabic.GDPRHeader = "  لا 12 بَيت  ";
    const std::u32string header = Wide(arabic.Header());
    EXPECT_TRUE(HasCodepointIn(header, 0xFEF5, 0xFEFC)) << "lam-alef becomes one ligature";
    EXPECT_FALSE(HasCodepointIn(header, 0x0627, 0x064A)) << "every letter takes a presentation form";
    EXPECT_FALSE(HasCodepointIn(header, 0x064B, 0x065F)) << "diacritics are dropped";
    // The words change places for display but the digits inside a number do not: 12 must stay
    // one-two, not become two-one.
    EXPECT_NE(header.find(U"\u0661\u0662"), std::u32string::npos) << "Arabic-Indic digits, in reading order";
    // Right to left: the first word read (lam-alef) is drawn last.
    EXPECT_TRUE(header.back() >= 0xFEF5 && header.back() <= 0xFEFC);

    arabic.GDPRDescription = "مرحبا <companyname> شروط";
    const std::string description = arabic.Description("Studio Games");
    EXPECT_EQ(std::count(description.begin(), description.end(), '\n'), 4) << "lines: greeting, name, break after a long name, the tah line";
    EXPECT_NE(description.find("Studio Games\n"), std::string::npos);
}

TEST(ConsentWindowTexts, HebrewIsReversedAndOthersTrimmedWithLongLinksBroken) {
    UserConsentLanguage hebrew;
    hebrew.languageIso = "iw-IL";
    hebrew.GDPRAcceptButton = "אישור";
    // The input's first letter, alef, comes out last. The region suffix in "iw-IL" does not keep
    // the text from being treated as Hebrew.
    EXPECT_EQ(hebrew.AcceptButton(), "רושיא");
    EXPECT_TRUE(hebrew.NeedsOverflow());

    UserConsentLanguage english;
    english.languageIso = "en-US";
    english.GDPRTermsButton = "  Terms of Use  ";
    english.GDPRPrivacyButton = "Privacy Policy and Terms";
    EXPECT_EQ(english.TermsButton(), "Terms of Use") << "17 characters stay on one line";
    // The caption has 24 characters. The line break replaces the space after "and", 18 characters
    // in, so no word is cut.
    EXPECT_EQ(english.PrivacyButton(), "Privacy Policy and\nTerms");
    EXPECT_FALSE(english.NeedsOverflow());
}

TEST(ConsentWindowTexts, HindiSignsAreMovedIntoDrawingOrder) {
    // कि (ka + short i) draws the sign first; र्क (reph + ka) draws the reph after its syllable;
    // क़ (precomposed qa) is ka + nukta.
    EXPECT_EQ(Orvane::UnicodeToKruti::Convert("कि"), "\u093F\u0915");
    // The input is ra, virama, ka, aa. The ra and virama pair has to pass the vowel sign as well
    // as the consonant, giving ka, aa, ra, virama.
    EXPECT_EQ(Orvane::UnicodeToKruti::Convert("र्का"), "\u0915\u093E\u0930\u094D");
    EXPECT_EQ(Orvane::UnicodeToKruti::Convert("\u0958"), "\u0915\u093C");
    EXPECT_EQ(Orvane::UnicodeToKruti::Convert("abc 12"), "abc 12");
}

using ConsentWindow = adstest::AdsTest;

TEST_F(ConsentWindow, HindiShowsTheCompanyBlockByNameLength) {
    struct Case {
        const char* name;
        bool longBlock;
    };
    // The names have 11 and 12 characters, so the two cases pin the exact length at which the long
    // block takes over from the short one.
    for (const Case c : {Case{"ABCDEFGHIJK", false}, Case{"ABCDEFGHIJKL", true}}) {
        SCOPED_TRACE(c.name);
        const engine::Template* window = Orvane::UserConsentManager::Instance().Settings().gdprWindow.Get();
        ASSERT_NE(window, nullptr);
        engine::GameObject* object = engine::Instantiate(*window);
        auto* controller = object->GetComponent<Orvane::GDPRWindowController>();
        Orvane::GdprWindowContent content;
        content.isHindi = true;
        content.companyName = c.name;
        content.header = "खेलने से पहले";
        controller->Initialize(content);
        Orvane::HindiBlockController* block = controller->hindiBlockController.Get();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->longCompanyNameBlock->activeSelf(), c.longBlock);
        EXPECT_EQ(block->shortCompanyNameBlock->activeSelf(), !c.longBlock);
        EXPECT_FALSE(controller->descriptionText->gameObject()->activeSelf());
        EXPECT_EQ(controller->headerText->text, Orvane::UnicodeToKruti::Convert(content.header));
        EXPECT_EQ(controller->headerText->font.path(), "fonts/Lohit-Devanagari");
        // The extra frame lets the destroyed window go before the next case builds its own.
        engine::Object::Destroy(object);
        Frame();
    }
}
