/*
 * Gives text tests a fixture that installs a fresh English keyboard and a contact address before
 * each test and puts the earlier keyboard back afterwards, along with constants and a cast for
 * walking through languages and translation keys.
 */
#pragma once

#include "game/Model/CurrentKeyboard.h"
#include "game/Model/Keyboard.h"
#include "game/Model/Language.h"
#include "game/Translations/Translations.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace textstest {

inline constexpr char16_t contactAddress[] = u"players@zobrinel.test";

inline constexpr Language allLanguages[] = {Language::english, Language::serbian, Language::filipino,
                                            Language::german};

// Counts the keys only while categoryExcludingNotAllowed stays the last enumerator and the values
// run from 0 without gaps.
inline constexpr int keyCount = static_cast<int>(TranslationKey::categoryExcludingNotAllowed) + 1;

inline TranslationKey KeyAt(int index) {
    return static_cast<TranslationKey>(index);
}

// A current keyboard and the contact address, as the controller sets them at creation.
class TextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to precede UseKeyboard, whose assignment would destroy the old keyboard.
        savedKeyboard = std::move(CurrentKeyboard::keyboard);
        UseKeyboard(Language::english);
        Translations::SetContactAddress(contactAddress);
    }
    void TearDown() override {
        CurrentKeyboard::keyboard = std::move(savedKeyboard);
        Translations::SetContactAddress(u"");
    }
    static void UseKeyboard(Language language) {
        CurrentKeyboard::keyboard = std::make_unique<Keyboard>(language);
    }

private:
    std::unique_ptr<Keyboard> savedKeyboard;
};

} // namespace textstest
