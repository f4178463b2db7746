#include "engine/Core/Engine.h"
#include "engine/Scene/GameObject.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/Delays.h"
#include "game/Model/Durations.h"
#include "game/Model/Milliseconds.h"
#include "game/Model/Term.h"

#include <string>

void GameVC::ShowInterstitialIfNeeded(InterstitialAdType type) {
    interstitialAdType = type;
    TriggerActionAfterInterstitial();
}

// The old term's cells shrink away one after another; a second later the next term or game starts,
// unless the term was replaced meanwhile (a new game already began: leave it be).
engine::Task GameVC::TriggerActionAfterInterstitial() {
    std::shared_ptr<Term> leaving = theTerm;
    if (leaving) {
        size_t cells = leaving->GetLetters().size();
        for (size_t i = 0; i < cells; ++i) {
            engine::GameObject* cell = TermGridGO->FindChild("Letter" + std::to_string(i));
            if (!cell)
                continue;
            engine.GetTweens().ScaleTo(*cell, {0, 0},
                                       {.time = static_cast<float>(Durations::termLetterRevealing),
                                        .delay = static_cast<float>(Delays::termLetterRevealing * (i + 1)),
                                        .onStart = [this] { OnTermRevealing(); }});
        }
        co_await WaitFor(SecondsToMilliseconds(Delays::nextTerm));
        if (theTerm != leaving)
            co_return;
    }
    if (interstitialAdType == InterstitialAdType::newTerm)
        SetNewTerm();
    else
        StartNewGame();
}
