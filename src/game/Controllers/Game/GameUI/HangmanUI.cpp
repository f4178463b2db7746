#include "engine/Anim/Tweens.h"
#include "engine/Core/Engine.h"
#include "engine/Scene/GameObject.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/Delays.h"
#include "game/Model/Durations.h"
#include "game/Model/GONames.h"
#include "game/Sounds.h"

#include <string>

// H: the screen's height; k: the key size; a: the body's side; b: the head's height; r: the rope's length;
// xb, xr: the x of the body and head, of the rope; c, l, h: the y of the rope, the body, the head

// ---- Set-up -----------------------------------------------------------------------------------

// The figure's square fills the screen's height at its left end; hidden until the first redraw.
void GameVC::SetHangmanUI() {
    const int H = engine.GetApplication().ScreenHeight();
    engine::GameObject& figure = engine::Instantiate(*HangmanPrefab, *BackgroundGO);
    figure.SetName(std::string(GONames::hangmanGO));
    figure.SetLocalScale({1, 1, 1});
    figure.SetSize({static_cast<float>(H), static_cast<float>(H)});
    figure.SetPosition({static_cast<float>(H / 2), static_cast<float>(H / 2)});
    figure.depth = 1;
    figure.SetActive(false);
}

engine::GameObject* GameVC::GetHangmanObject() {
    return BackgroundGO->FindChild(GONames::hangmanGO);
}

// ---- Entry ------------------------------------------------------------------------------------
// The parts are placed by screen position, so the figure's own object may sit anywhere (a hang
// leaves it a screen height up for good). The rope drops in from above; the kangaroo rises in from
// below only when it was pulled off the screen.

void GameVC::RefreshHangmanUI() {
    engine::GameObject* figure = GetHangmanObject();
    if (!figure)
        return;
    engine::GameObject* rope = figure->FindChild(GONames::hangmanRopeGO);
    engine::GameObject* body = figure->FindChild(GONames::hangmanBodyGO);
    engine::GameObject* head = figure->FindChild(GONames::hangmanHeadGO);
    if (!rope || !body || !head)
        return;

    const int H = engine.GetApplication().ScreenHeight();
    const float k = GetKeyboardLetterSize();
    const float a = static_cast<float>((H - (k + k)) * 0.85);
    const float b = static_cast<float>(a * 0.42);
    const float r = (b + b) / 3 + static_cast<float>(H / 2);

    figure->SetActive(true);
    rope->SetSize({static_cast<float>(r * 0.38), r});
    body->SetSize({a, a});
    head->SetSize({a, b});

    const float offset = kangarooIsOffTheScreen ? static_cast<float>(-H) : 0.0f;
    kangarooIsOffTheScreen = false;

    const float xb = a / 5 + a / 5;
    const float xr = xb + a / (-20);
    const float c = H - r * 0.5f;
    const float l = static_cast<float>(c + r * (-0.36));
    const float h = (a * 0.5f - b * 0.5f) + l;

    rope->SetPosition({xr, c + H});
    body->SetPosition({xb, l + offset});
    head->SetPosition({xb, h + offset});

    engine::Tweens& tweens = engine.GetTweens();
    tweens.MoveTo(*rope, {xr, c},
                  {.time = static_cast<float>(Durations::ropeAppear),
                   .delay = static_cast<float>(Delays::ropeAppear),
                   .onStart = [this] { PlaySwooshSound(); }});
    const engine::TweenOptions rise{.time = static_cast<float>(Durations::hangmanAppear),
                                    .delay = static_cast<float>(Delays::hangmanAppear)};
    engine::TweenOptions bodyRise = rise;
    if (offset != 0)
        bodyRise.onStart = [this] { PlaySwooshSound(); };
    tweens.MoveTo(*body, {xb, l}, bodyRise);
    tweens.MoveTo(*head, {xb, h}, rise);
}

// ---- Lost and won games -----------------------------------------------------------------------

void GameVC::HangTheKangaroo() {
    if (engine::GameObject* figure = GetHangmanObject())
        engine.GetTweens().MoveBy(*figure, {0, static_cast<float>(engine.GetApplication().ScreenHeight())},
                                  {.time = static_cast<float>(Durations::hangmanHang),
                                   .delay = static_cast<float>(Delays::hangmanHang)});
    kangarooIsOffTheScreen = true;
}

// Only the rope flies away; the kangaroo stays where it stands.
void GameVC::FreeTheKangaroo() {
    engine::GameObject* figure = GetHangmanObject();
    engine::GameObject* rope = figure ? figure->FindChild(GONames::hangmanRopeGO) : nullptr;
    if (rope)
        engine.GetTweens().MoveBy(*rope, {0, static_cast<float>(engine.GetApplication().ScreenHeight())},
                                  {.time = static_cast<float>(Durations::hangmanFree),
                                   .delay = static_cast<float>(Delays::hangmanFree)});
}

void GameVC::PlaySwooshSound() {
    Sounds::PlaySound(Sounds::swooshAudio);
}
