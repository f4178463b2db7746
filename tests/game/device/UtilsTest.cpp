#include "game/Utils.h"

#include "game/PlayerPrefsUtils.h"
#include "game/Sounds.h"
#include "support/BoundSounds.h"
#include "support/Harness.h"
#include "support/PrefsStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

class UtilsTest : public ::testing::Test {
protected:
    engine::Application& App() { return harness.Engine().GetApplication(); }
    size_t Heard() { return sounds.Device().History().size(); }
    std::string Setting(const std::string& key) { return harness.Engine().GetSettings().GetString(key); }
    std::string StorePage(const std::string& app) {
        return harness.Engine().GetSettings().Values().at("appStoreUrls").at(app).get<std::string>();
    }

    testsupport::Harness harness;
    testsupport::PrefsStore prefs;
    testsupport::BoundSounds sounds{harness.Engine()};
};

// ---- Store pages ------------------------------------------------------------------------------

TEST_F(UtilsTest, StorePagesOpenTheirSettingAndTwoPlayTheButtonSound) {
    ASSERT_FALSE(Setting("rateAppUrl").empty());
    Utils::GoToStoreToRateApp();
    EXPECT_EQ(Heard(), 1u);
    Utils::GoToOurOtherApps();
    EXPECT_EQ(Heard(), 2u);
    Utils::GoToSpecificAppOnStore(TulvarApp::zintaro);
    Utils::GoToSpecificAppOnStore(TulvarApp::moplesh);
    EXPECT_EQ(Heard(), 2u);
    EXPECT_EQ(App().OpenedUrls(), (std::vector<std::string>{Setting("rateAppUrl"), Setting("otherAppsUrl"),
                                                            StorePage("zintaro"), StorePage("moplesh")}));
}

TEST_F(UtilsTest, AnAppOutsideTheEnumerationOpensNothing) {
    Utils::GoToSpecificAppOnStore(static_cast<TulvarApp>(7));
    EXPECT_TRUE(App().OpenedUrls().empty());
}

TEST_F(UtilsTest, WithTheSoundOffTheStorePagesStillOpen) {
    PlayerPrefsUtils::SetSoundSettings(false);
    Utils::GoToStoreToRateApp();
    EXPECT_EQ(Heard(), 0u);
    EXPECT_EQ(App().OpenedUrls().size(), 1u);
}

// ---- Device -----------------------------------------------------------------------------------

TEST_F(UtilsTest, IsAndroidFollowsThePlatform) {
    EXPECT_FALSE(Utils::IsAndroid());
    App().SetKind(engine::PlatformKind::Android);
    EXPECT_TRUE(Utils::IsAndroid());
}

TEST_F(UtilsTest, TheBackKeyCountsOnlyInItsFrame) {
    harness.Frame();
    EXPECT_FALSE(Utils::IsBackButton());
    harness.PressBack();
    EXPECT_TRUE(Utils::IsBackButton());
    harness.Frame();
    EXPECT_FALSE(Utils::IsBackButton());
}

TEST_F(UtilsTest, ClosingMovesTheGameToTheBackgroundAndLeavesItAsItWas) {
    const size_t objects = harness.Scene().Root().ChildCount();
    Utils::CloseAndroidApp();
    EXPECT_EQ(App().BackgroundMoves(), 1);
    EXPECT_EQ(harness.Scene().Root().ChildCount(), objects);
    EXPECT_NE(Sounds::buttonAudio, nullptr);
}

TEST_F(UtilsTest, TheBundleVersionReplacesEveryDot) {
    for (auto [version, expected] : std::vector<std::pair<std::string, std::string>>{
             {"1.4.2", "1_4_2"}, {"1.0", "1_0"}, {"7", "7"}, {"2.10.0.3", "2_10_0_3"}}) {
        App().SetVersion(version);
        EXPECT_EQ(Utils::GetBundleVersion(), expected) << version;
    }
}

} // namespace
