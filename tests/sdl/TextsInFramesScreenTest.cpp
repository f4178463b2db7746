#include "Screens.h"
#include "engine/Text/Unicode.h"
#include "engine/UI/Image.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/Text.h"
#include "game/DB/DB.h"
#include "game/Model/EnumNames.h"
#include "game/Model/Keyboard.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Translations/Translations.h"
#include "sdl/Screenshot.h"
#include "sdl/TtfFonts.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using testsupport::PathOf;
using namespace std::chrono_literals;

struct Screen {
    int width, height;
    float safeAreaWidth; // 0: the whole width
    const char* name;
};

const Screen screens[] = {
    {1280, 720, 0, "1280x720"}, {1920, 1080, 0, "1920x1080"}, {2400, 1080, 2000, "2400x1080-safe2000"}};
const Language languages[] = {Language::english, Language::serbian, Language::filipino, Language::german};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

// Where a picture lets texts go, as its SVG marks it with the rect of id "inner": fractions of the
// drawn rect from each edge, and the corner radii as fractions of its width and height. A picture
// without the mark offers the whole of its rect.
struct InnerArea {
    float left = 0, bottom = 0, right = 0, top = 0, rx = 0, ry = 0;
};

InnerArea ReadInnerArea(const std::filesystem::path& file) {
    static std::map<std::filesystem::path, InnerArea> read;
    if (auto it = read.find(file); it != read.end())
        return it->second;
    std::ifstream in(file);
    std::stringstream content;
    content << in.rdbuf();
    std::string svg = content.str();
    InnerArea area;
    std::smatch box, rect;
    if (std::regex_search(svg, box, std::regex(R"re(viewBox="([-\d. ]+)")re")) &&
        std::regex_search(svg, rect, std::regex(R"re(<rect id="inner"([^>]*)/>)re"))) {
        float vx, vy, vw, vh;
        std::istringstream(box[1].str()) >> vx >> vy >> vw >> vh;
        std::map<std::string, float> at;
        std::string attributes = rect[1].str();
        const std::regex attribute(R"re((\w+)="([-\d.]+)")re");
        for (std::sregex_iterator it(attributes.begin(), attributes.end(), attribute), end; it != end; ++it)
            at[(*it)[1].str()] = std::stof((*it)[2].str());
        area = {(at["x"] - vx) / vw,
                (vy + vh - at["y"] - at["height"]) / vh,
                (vx + vw - at["x"] - at["width"]) / vw,
                (at["y"] - vy) / vh,
                at["rx"] / vw,
                at["ry"] / vh};
    }
    return read[file] = area;
}

bool HasPicture(const GameObject& obj) {
    auto* image = obj.GetComponent<engine::Image>();
    return image && image->sprite && !image->sprite->Empty() && image->color.a > 0;
}

// The picture a text is drawn on: its own, else the nearest one on the way up, where a sibling drawn
// before the text (or before one of its parents) counts when it lies under the text's middle.
const GameObject* FrameOf(const GameObject& textObject) {
    Vec2 middle = textObject.GetWorldRect().Center();
    for (const GameObject* node = &textObject; node; node = node->Parent()) {
        if (HasPicture(*node))
            return node;
        const GameObject* parent = node->Parent();
        if (!parent)
            break;
        size_t index = 0;
        while (parent->Child(index) != node)
            ++index;
        while (index-- > 0) {
            const GameObject& sibling = *parent->Child(index);
            if (sibling.IsActiveSelf() && HasPicture(sibling) && sibling.GetWorldRect().Contains(middle))
                return &sibling;
        }
    }
    return nullptr;
}

// A rounded rectangle in screen pixels.
struct Area {
    Rect rect;
    float rx = 0, ry = 0;

    bool Contains(Vec2 p, float tolerance = 0.75f) const {
        if (p.x < rect.x - tolerance || p.x > rect.Right() + tolerance || p.y < rect.y - tolerance ||
            p.y > rect.Top() + tolerance)
            return false;
        if (rx <= 0 || ry <= 0)
            return true;
        float cx = std::clamp(p.x, rect.x + rx, rect.Right() - rx);
        float cy = std::clamp(p.y, rect.y + ry, rect.Top() - ry);
        float dx = (p.x - cx) / (rx + tolerance), dy = (p.y - cy) / (ry + tolerance);
        return dx * dx + dy * dy <= 1;
    }
    bool Contains(const Rect& r) const {
        return Contains(Vec2{r.x, r.y}) && Contains(Vec2{r.Right(), r.y}) && Contains(Vec2{r.x, r.Top()}) &&
               Contains(Vec2{r.Right(), r.Top()});
    }
};

Area VisibleArea(const GameObject& frame) {
    Rect r = frame.GetWorldRect();
    InnerArea inner = ReadInnerArea(frame.GetComponent<engine::Image>()->sprite->file);
    return {{r.x + inner.left * r.width, r.y + inner.bottom * r.height,
             r.width * (1 - inner.left - inner.right), r.height * (1 - inner.bottom - inner.top)},
            inner.rx * r.width,
            inner.ry * r.height};
}

std::string Describe(const Rect& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ") " << r.width << "x" << r.height;
    return out.str();
}

// The lines of a text as drawn, in screen pixels, each cut to the scroll view it is seen through;
// lines scrolled out of sight are left out.
std::vector<Rect> DrawnLines(const GameObject& obj, const engine::Text& text, engine::FontMetrics& metrics) {
    Vec2 size = obj.GetSize(), scale = obj.GetWorldScale();
    const engine::TextBlock& block = text.Layout(size, metrics);
    Rect world = obj.GetWorldRect();
    std::optional<Rect> viewport;
    for (const GameObject* p = obj.Parent(); p && !viewport; p = p->Parent())
        if (p->GetComponent<engine::ScrollView>())
            viewport = p->GetWorldRect();
    std::vector<Rect> lines;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const engine::TextLine& line = block.lines[i];
        bool blank = std::all_of(line.runs.begin(), line.runs.end(), [](const engine::TextRun& run) {
            return run.text.find_first_not_of(u' ') == std::u16string::npos;
        });
        if (blank)
            continue;
        Vec2 origin = engine::LineOrigin(block, i, size, text.alignment);
        float height = block.lineHeight * scale.y;
        Rect r{world.x + origin.x * scale.x, world.Top() - origin.y * scale.y - height, line.width * scale.x,
               height};
        if (viewport) {
            r = r.Intersect(*viewport);
            if (r.height <= 0 || r.width <= 0)
                continue;
        }
        lines.push_back(r);
    }
    return lines;
}

void Collect(const GameObject& obj, std::vector<const GameObject*>& texts) {
    if (!obj.IsActiveSelf())
        return;
    auto* text = obj.GetComponent<engine::Text>();
    if (text && !text->text.empty() && obj.GetWorldScale().x > 0 && obj.GetWorldScale().y > 0)
        texts.push_back(&obj);
    for (size_t i = 0; i < obj.ChildCount(); ++i)
        Collect(*obj.Child(i), texts);
}

// Every shown text below `root` whose drawn lines leave the visible area of the picture it is drawn
// on (or the screen, for a text on no picture), one description each.
std::vector<std::string> TextsOutsideTheirFrames(const GameObject& root, engine::FontMetrics& metrics,
                                                 Vec2 screen) {
    std::vector<const GameObject*> texts;
    Collect(root, texts);
    std::vector<std::string> faults;
    for (const GameObject* obj : texts) {
        const GameObject* frame = FrameOf(*obj);
        Area area = frame ? VisibleArea(*frame) : Area{{0, 0, screen.x, screen.y}};
        for (const Rect& line : DrawnLines(*obj, *obj->GetComponent<engine::Text>(), metrics))
            if (!area.Contains(line)) {
                faults.push_back(
                    PathOf(*obj) + " \"" + engine::ToUtf8(obj->GetComponent<engine::Text>()->text) +
                    "\": a line at " + Describe(line) + " leaves " +
                    (frame ? PathOf(*frame) : std::string("the screen")) + " " + Describe(area.rect));
                break;
            }
    }
    return faults;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines)
        all += "\n  " + line;
    return all;
}

std::filesystem::path Shot(const std::string& name) {
    return sdltest::ShotFile("frames", name);
}

std::string LanguageName(Language language) {
    return std::string(EnumName(language));
}

// The term of the language with the longest details: the longest message of a won or lost term.
Term LongestTerm(Language language) {
    std::vector<Term> terms = TermsDB::GetTermsByLanguage(language, std::nullopt);
    return *std::max_element(terms.begin(), terms.end(), [](const Term& a, const Term& b) {
        return a.GetText().size() + a.GetDetails().size() < b.GetText().size() + b.GetDetails().size();
    });
}

class TextsInFrames : public ::testing::TestWithParam<std::tuple<Screen, Language>> {
protected:
    void SetUp() override {
        auto [screen, language] = GetParam();
        name = std::string(screen.name) + "-" + LanguageName(language);
        h = std::make_unique<testsupport::GameHarness>(screen.width, screen.height, screen.safeAreaWidth);
        fonts = &sdl::InstallFonts(h->Engine());
        PlayerPrefsUtils::SetLanguage(language);
    }
    void TearDown() override { GameVC::keyboard = std::make_unique<Keyboard>(Language::english); }

    Vec2 ScreenSize() const {
        const Screen& screen = std::get<0>(GetParam());
        return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
    }

    // Lays the frame out, then checks every text under `root`. The picture is kept to look at for
    // the smallest screen and for every fault (drawing the larger ones each time costs seconds).
    void Expect(const std::string& panel, const GameObject& root) {
        SCOPED_TRACE(panel);
        h->Frame();
        std::vector<std::string> faults = TextsOutsideTheirFrames(root, *fonts, ScreenSize());
        EXPECT_TRUE(faults.empty()) << Join(faults);
        if (!faults.empty() || std::get<0>(GetParam()).width == screens[0].width) {
            EXPECT_TRUE(sdl::RenderToPng(h->Engine(), Shot(panel + "-" + name)));
        }
    }

    std::unique_ptr<testsupport::GameHarness> h;
    sdl::TtfFonts* fonts = nullptr;
    std::string name;
};

// On a first launch: the welcome panel in the language of each tile tapped.
TEST_P(TextsInFrames, WelcomePanel) {
    h->Launch();
    h->Advance(2000);
    ASSERT_TRUE(h->Tap("WelcomePanelGO/Grid/" + LanguageName(std::get<1>(GetParam()))));
    h->Advance(100);
    Expect("welcome", h->Get("WelcomePanelGO"));
}

TEST_P(TextsInFrames, PlayAreaAndPanels) {
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    // Every achievement won: each item wears its rim, the tightest frame of an item.
    for (int i = 0; i <= static_cast<int>(AchievementType::totalGameWins100); ++i)
        PlayerPrefsUtils::AddAchievementToWon(static_cast<AchievementType>(i));
    PlayerPrefsUtils::IncrementTokensCount(99999);
    h->adSettings = {.initializeDelay = 0ms, .loadDelay = 0ms};
    testsupport::GameProbe& game = h->Launch();
    h->Advance(3000);
    for (GameObject* part : {&h->Get("BackgroundGO"), &h->Get("TermGridGO"), &h->Get("KeyboardGridGO"),
                             &h->Get("TokenButtonGO")})
        Expect("play-" + part->Name(), *part);
    // The category label with the name of every category, the longest ones wrapped on two lines.
    GameObject* label = game.GetCategoryText()->Owner();
    for (TermCategory category : GameVC::GetAllCategories()) {
        game.SetCategoryText(GameVC::GetCategoryTranslation(category));
        h->Frame();
        std::vector<std::string> faults = TextsOutsideTheirFrames(*label, *fonts, ScreenSize());
        EXPECT_TRUE(faults.empty()) << Join(faults);
    }

    auto open = [&](const std::string& panel, GameObject* shown, const std::function<void()>& how) {
        how();
        h->Advance(600);
        ASSERT_TRUE(shown->IsActiveSelf()) << panel;
        Expect(panel, *shown);
        shown->SetActive(false);
    };
    open("menu", &h->Get("MenuPanelGO"),
         [&] { h->TapAt(h->Get("OptionsGridGO/MenuButtonGO").GetWorldRect().Center()); });
    open("shop", &h->Get("ShopPanelGO"),
         [&] { h->TapAt(h->Get("OptionsGridGO/ShopButtonGO").GetWorldRect().Center()); });
    open("achievements", &h->Get("AchievementsPanelGO"), [&] {
        h->TapAt(h->Get("OptionsGridGO/AchievementsButtonGO").GetWorldRect().Center());
        h->Frame();
        // Scrolled to the top, no item lies under the close button.
        Rect close = h->Get("AchievementsPanelGO/CloseButton").GetWorldRect();
        GameObject* grid = &h->Get("AchievementsPanelGO/Container/Scroll/Grid");
        for (size_t i = 0; i < grid->ChildCount(); ++i) {
            Rect under = grid->Child(i)->GetWorldRect().Intersect(close);
            EXPECT_TRUE(under.width == 0 || under.height == 0)
                << "item " << i << " under " << Describe(close);
        }
    });
    open("categories", &h->Get("CategoriesSelectionPanelGO"), [&] { game.OpenCategoriesFromMenu(); });
    open("languages", &h->Get("LanguagePanelGO"), [&] { game.OpenLanguagesFromMenu(); });
    open("rules", &h->Get("RulesPanelGO"), [&] { game.ShowRules(); });
    open("dialog-ok", &h->Get("DialogPanelGO"),
         [&] { h->TapAt(h->Get("TokenButtonGO").GetWorldRect().Center()); });
    open("dialog-no-yes", &h->Get("DialogPanelGO"), [&] { game.AskToExit(); });

    // The end-of-term dialogs with the longest message of the language, and a won game with all
    // four achievements a term can bring.
    Term term = LongestTerm(GameVC::keyboard->GetLanguage());
    std::u16string tokens = u"\n\n+10 " + Translations::Get(TranslationKey::termTokensMessage);
    auto termDialog = [&](const std::string& panel, TermDialogType type, std::u16string title,
                          std::u16string message, std::vector<AchievementType> achievements,
                          TranslationKey button) {
        open(panel, &h->Get("TermDialogPanelGO"), [&] {
            testsupport::GameProbe::ResetGameObject(
                &h->Get("TermDialogPanelGO/Container/Content/Achievements"));
            if (!achievements.empty()) {
                message += u"\n";
                game.AddNewAchievements(achievements);
            }
            game.ShowTermDialog(type, title, message, nullptr, !achievements.empty(),
                                Translations::Get(button));
        });
    };
    termDialog("term-win", TermDialogType::termWin, Translations::Get(TranslationKey::termWinTitle, {u"5"}),
               term.GetText() + u"\n" + term.GetDetails() + tokens,
               {AchievementType::totalTermWins5, AchievementType::termWinsInARow2,
                AchievementType::termGuessWithoutError},
               TranslationKey::nextTerm);
    termDialog("game-win", TermDialogType::gameWin, Translations::Get(TranslationKey::gameWinTitle),
               engine::ToUpper(Translations::Get(TranslationKey::gameWinMessage)) + tokens + u"\n+100 " +
                   Translations::Get(TranslationKey::gameTokensMessage),
               {AchievementType::totalTermWins5, AchievementType::termWinsInARow2,
                AchievementType::totalGameWins1, AchievementType::termGuessWithoutError},
               TranslationKey::playAgain);
    std::u16string lost =
        Translations::Get(TranslationKey::gameLossMessage, {term.GetText()}) + u"\n" + term.GetDetails();
    game.pointsCount = 0;
    termDialog("loss", TermDialogType::loss, Translations::Get(TranslationKey::gameLossTitle), lost, {},
               TranslationKey::tryAgain);
    for (int frame = 0; frame < 200 && !game.CanShowRewardedAd(); ++frame)
        h->Frame();
    ASSERT_TRUE(game.CanShowRewardedAd());
    game.pointsCount = 8;
    termDialog("loss-offer", TermDialogType::loss, Translations::Get(TranslationKey::gameLossTitle), lost, {},
               TranslationKey::tryAgain);
}

// The token of the tokens counter, left of its number, stays clear of the points row beside it, also
// when a narrow safe area brings the counter inwards.
TEST(TokensCounter, ItsTokenKeepsOffThePoints) {
    const Screen narrow[] = {{1280, 720, 1000, "1280x720-safe1000"}};
    std::vector<Screen> all(std::begin(screens), std::end(screens));
    all.insert(all.end(), std::begin(narrow), std::end(narrow));
    for (const Screen& screen : all) {
        SCOPED_TRACE(screen.name);
        testsupport::GameHarness h(screen.width, screen.height, screen.safeAreaWidth);
        PlayerPrefsUtils::IncrementTermsPlayedCount();
        h.Launch();
        h.Frame();
        Rect token = h.Get("TokenButtonGO").FindChild("Image")->GetWorldRect();
        GameObject* points = h.Get("BackgroundGO").Find("Points/Grid");
        for (size_t i = 0; i < points->ChildCount(); ++i) {
            Rect both = points->Child(i)->GetWorldRect().Intersect(token);
            EXPECT_TRUE(both.width == 0 || both.height == 0)
                << points->Child(i)->Name() << " under the token at " << Describe(token);
        }
        EXPECT_TRUE(sdl::RenderToPng(h.Engine(), Shot(std::string("tokens-") + screen.name)));
    }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Screen, Language>>& info) {
    std::string name =
        std::string(std::get<0>(info.param).name) + "_" + LanguageName(std::get<1>(info.param));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(ScreensAndLanguages, TextsInFrames,
                         ::testing::Combine(::testing::ValuesIn(screens), ::testing::ValuesIn(languages)),
                         CaseName);

} // namespace
