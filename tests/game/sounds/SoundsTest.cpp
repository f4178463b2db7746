#include "game/Sounds.h"

#include "engine/Audio/AudioSource.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Utils.h"
#include "support/BoundSounds.h"
#include "support/Harness.h"
#include "support/PrefsStore.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class SoundsTest : public ::testing::Test {
protected:
    engine::HeadlessAudioDevice& Device() { return sounds.Device(); }
    std::vector<std::string> Heard() {
        std::vector<std::string> paths;
        for (const auto& played : Device().History())
            paths.push_back(played.path);
        return paths;
    }
    static engine::AudioSource& Source(engine::GameObject* object) {
        return *object->GetComponent<engine::AudioSource>();
    }
    // The resource name of the newest voice line: "Kangaroo/EN/Good/3".
    static std::string Line() {
        return Sounds::kangarooAudio ? Sounds::kangarooAudio->Name().substr(std::string("Sound_").size())
                                     : "";
    }
    // Long enough for any voice line to end.
    void Rest() { harness.Advance(3000); }
    std::string Speak(bool isGood) {
        Rest();
        Sounds::PlayKangarooSound(isGood);
        return Line();
    }
    // The counters live for the whole process, so each test first runs a kind to its last line.
    void RunToLastLine(bool isGood) {
        std::string last = "/" + std::to_string(Sounds::GetMaxNumberForKangarooSound(isGood));
        for (int i = 0; i < 20; ++i)
            if (Speak(isGood).ends_with(last))
                return;
        FAIL() << "never reached the last line";
    }

    testsupport::Harness harness;
    testsupport::PrefsStore prefs;
    testsupport::BoundSounds sounds{harness.Engine()};
};

// ---- The game sounds --------------------------------------------------------------------------

TEST_F(SoundsTest, InitSoundsMakesTheEightSoundsAtTheTopOfTheSceneWithTheirVolumes) {
    struct Case {
        engine::GameObject* object;
        std::string name;
        float volume;
    };
    std::vector<Case> cases = {
        {Sounds::goodLetterAudio, "guess", 1.0f},  {Sounds::badLetterAudio, "error", 0.5f},
        {Sounds::goodTermAudio, "goodTerm", 1.0f}, {Sounds::badTermAudio, "badTerm", 0.4f},
        {Sounds::winAudio, "win", 1.0f},           {Sounds::buttonAudio, "button", 1.0f},
        {Sounds::revealAudio, "reveal", 1.0f},     {Sounds::swooshAudio, "swoosh", 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.object, nullptr);
        EXPECT_EQ(c.object->Name(), "Sound_" + c.name);
        EXPECT_EQ(c.object->Parent(), &harness.Scene().Root());
        EXPECT_FLOAT_EQ(Source(c.object).volume, c.volume);
        ASSERT_TRUE(Source(c.object).clip);
        EXPECT_EQ(Source(c.object).clip->path, "Audio/" + c.name);
        EXPECT_FALSE(Source(c.object).clip->Empty());
    }
    EXPECT_EQ(Sounds::kangarooAudio, nullptr);
    EXPECT_TRUE(harness.Log().empty()) << harness.Log().front();
}

TEST_F(SoundsTest, PlaySoundFollowsTheSoundSetting) {
    Sounds::PlaySound(Sounds::badLetterAudio);
    ASSERT_EQ(Device().History().size(), 1u);
    EXPECT_EQ(Device().History()[0].path, "Audio/error");
    EXPECT_FLOAT_EQ(Device().History()[0].volume, 0.5f);

    PlayerPrefsUtils::SetSoundSettings(false);
    Sounds::PlaySound(Sounds::winAudio);
    Utils::PlayButtonSound();
    EXPECT_EQ(Device().History().size(), 1u);
    EXPECT_FALSE(Source(Sounds::winAudio).IsPlaying());

    PlayerPrefsUtils::SetSoundSettings(true);
    Utils::PlayButtonSound();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Audio/error", "Audio/button"}));
}

TEST_F(SoundsTest, ASoundStartedAgainWhileItPlaysStartsOver) {
    engine::AudioSource& win = Source(Sounds::winAudio);
    const double length = win.clip->lengthSeconds;
    ASSERT_GT(length, 0.2);
    const int step = static_cast<int>(length * 1000 / 2);

    Sounds::PlaySound(Sounds::winAudio);
    harness.Advance(step);
    Sounds::PlaySound(Sounds::winAudio);
    harness.Advance(step + 50); // past the end of the first start
    EXPECT_TRUE(win.IsPlaying());
    harness.Advance(step);
    EXPECT_FALSE(win.IsPlaying());
    EXPECT_EQ(Device().History().size(), 2u);
}

TEST_F(SoundsTest, AMissingClipPlaysSilently) {
    engine::GameObject* missing = Sounds::SetAudioGO("noSuchSound");
    ASSERT_NE(missing, nullptr);
    Sounds::PlaySound(missing);
    EXPECT_FALSE(Source(missing).IsPlaying());
    EXPECT_TRUE(Device().History().empty());
}

// ---- The kangaroo's voice ---------------------------------------------------------------------

TEST_F(SoundsTest, LinesRunInTurnAndWrapPerKindAndLanguage) {
    struct Case {
        Language language;
        bool isGood;
        std::string folder;
        int count;
    };
    for (const Case& c : std::vector<Case>{{Language::english, true, "EN/Good", 8},
                                           {Language::english, false, "EN/Bad", 16},
                                           {Language::serbian, true, "RS/Good", 4},
                                           {Language::serbian, false, "RS/Bad", 9},
                                           {Language::filipino, true, "EN/Good", 8},
                                           {Language::german, false, "EN/Bad", 16}}) {
        SCOPED_TRACE(c.folder + " " + std::to_string(static_cast<int>(c.language)));
        PlayerPrefsUtils::SetLanguage(c.language);
        EXPECT_EQ(Sounds::GetMaxNumberForKangarooSound(c.isGood), c.count);
        RunToLastLine(c.isGood);
        for (int n = 1; n <= c.count; ++n)
            EXPECT_EQ(Speak(c.isGood), "Kangaroo/" + c.folder + "/" + std::to_string(n));
        EXPECT_EQ(Speak(c.isGood), "Kangaroo/" + c.folder + "/1");
    }
}

TEST_F(SoundsTest, TheTwoKindsCountApart) {
    RunToLastLine(true);
    RunToLastLine(false);
    EXPECT_EQ(Speak(true), "Kangaroo/EN/Good/1");
    EXPECT_EQ(Speak(true), "Kangaroo/EN/Good/2");
    EXPECT_EQ(Speak(false), "Kangaroo/EN/Bad/1");
    EXPECT_EQ(Speak(true), "Kangaroo/EN/Good/3");
}

TEST_F(SoundsTest, AfterAChangeToSerbianACounterAboveItsCountFallsBackToOne) {
    RunToLastLine(true);
    for (int n = 1; n <= 6; ++n)
        Speak(true);
    ASSERT_EQ(Line(), "Kangaroo/EN/Good/6");
    PlayerPrefsUtils::SetLanguage(Language::serbian);
    EXPECT_EQ(Speak(true), "Kangaroo/RS/Good/1");
    EXPECT_EQ(Heard().back(), "Audio/Kangaroo/RS/Good/1");
}

TEST_F(SoundsTest, ALineAskedForWhileTheLastStillPlaysIsDropped) {
    RunToLastLine(true);
    Speak(true);
    engine::GameObject* speaking = Sounds::kangarooAudio;
    ASSERT_TRUE(Source(speaking).IsPlaying());
    const size_t heard = Device().History().size();

    Sounds::PlayKangarooSound(true);
    Sounds::PlayKangarooSound(false);
    EXPECT_EQ(Sounds::kangarooAudio, speaking);
    EXPECT_EQ(Device().History().size(), heard);
    EXPECT_EQ(Speak(true), "Kangaroo/EN/Good/2");
}

TEST_F(SoundsTest, WithTheSoundOffTheVoiceIsSilentButMovesOn) {
    RunToLastLine(true);
    Rest();
    Device().ClearHistory();
    PlayerPrefsUtils::SetSoundSettings(false);
    const size_t objects = harness.Scene().Root().ChildCount();
    // Nothing plays, so nothing is dropped: back to back requests each take a line.
    Sounds::PlayKangarooSound(true);
    Sounds::PlayKangarooSound(true);
    EXPECT_EQ(Line(), "Kangaroo/EN/Good/2");
    EXPECT_EQ(harness.Scene().Root().ChildCount(), objects + 2);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(SoundsTest, WithTheVoiceOffNothingIsMadeAndTheCountersStay) {
    RunToLastLine(false);
    engine::GameObject* last = Sounds::kangarooAudio;
    const size_t objects = harness.Scene().Root().ChildCount();
    const size_t heard = Device().History().size();

    PlayerPrefsUtils::SetKangarooSoundSettings(false);
    for (int i = 0; i < 3; ++i) {
        Speak(false);
        Speak(true);
    }
    EXPECT_EQ(Sounds::kangarooAudio, last);
    EXPECT_EQ(harness.Scene().Root().ChildCount(), objects);
    EXPECT_EQ(Device().History().size(), heard);

    PlayerPrefsUtils::SetKangarooSoundSettings(true);
    EXPECT_EQ(Speak(false), "Kangaroo/EN/Bad/1");
}

TEST_F(SoundsTest, EarlierVoiceObjectsStayAndShareOneClipPerLine) {
    RunToLastLine(true);
    engine::GameObject* first = Sounds::kangarooAudio;
    RunToLastLine(true);
    ASSERT_NE(Sounds::kangarooAudio, first);
    EXPECT_TRUE(first->IsAlive());
    EXPECT_EQ(first->Name(), Sounds::kangarooAudio->Name());
    EXPECT_EQ(Source(first).clip, Source(Sounds::kangarooAudio).clip);
}

// ---- Packed resources -------------------------------------------------------------------------

TEST_F(SoundsTest, EverySoundAndVoiceLineOfTheGameIsPacked) {
    std::vector<std::string> paths;
    for (const char* name : {"guess", "error", "goodTerm", "badTerm", "win", "button", "reveal", "swoosh"})
        paths.push_back(std::string("Audio/") + name);
    struct Set {
        const char* folder;
        int good, bad;
    };
    for (const Set& set : {Set{"EN", 8, 16}, Set{"RS", 4, 9}}) {
        for (int n = 1; n <= set.good; ++n)
            paths.push_back(std::string("Audio/Kangaroo/") + set.folder + "/Good/" + std::to_string(n));
        for (int n = 1; n <= set.bad; ++n)
            paths.push_back(std::string("Audio/Kangaroo/") + set.folder + "/Bad/" + std::to_string(n));
    }
    for (const std::string& path : paths) {
        auto clip = harness.Engine().GetResources().LoadAudio(path);
        EXPECT_FALSE(clip->Empty()) << path;
        // Short enough that a voice line never holds up the next by much.
        EXPECT_GT(clip->lengthSeconds, 0.0) << path;
        EXPECT_LT(clip->lengthSeconds, 2.0) << path;
    }
    EXPECT_TRUE(harness.Log().empty()) << harness.Log().front();
}

} // namespace
