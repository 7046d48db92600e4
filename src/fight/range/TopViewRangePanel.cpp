/*
 * Puts a window on the developer overlay that opens the range scene from elsewhere and, inside it,
 * reports progress and offers a rerun or the way back. Awake claims the persistent singleton, and
 * OnEnable adds the window just for the instance holding that claim, so a duplicate registers
 * nothing and draws nothing. Draw looks the range up afresh on each call, so no pointer to it is
 * kept across a scene load.
 */
#include "fight/range/TopViewRangePanel.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/DevPanels.h"
#include "engine/core/IDevGui.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/math/Color.h"
#include "fight/kit/TankParamsTV.h"
#include "fight/range/RangeHitChecks.h"
#include "fight/range/TopViewRange.h"

namespace {

using Panels = engine::Singleton<TopViewRangePanel>;

} // namespace

void TopViewRangePanel::Awake() {
    if (!Panels::ClaimPersistent(*this)) return;
    RegisterOperation("OpenRange", [this] { OpenRange(); });
    RegisterOperation("BackToBase", [this] { BackToBase(); });
}

void TopViewRangePanel::OnEnable() {
    if (!Panels::Is(*this)) return;
    // The callback holds a Ref instead of a raw pointer, so a draw after the component is gone
    // finds null and does nothing.
    const engine::Ref<TopViewRangePanel> self(this);
    panel = engine::DevPanels::Add([self](engine::IDevGui& gui) {
        if (TopViewRangePanel* shown = self.Get()) shown->Draw(gui);
    });
}

// Dropping the subscription takes the window off; OnEnable adds a fresh one.
void TopViewRangePanel::OnDisable() { panel.Reset(); }

void TopViewRangePanel::OnDestroy() { Panels::Release(*this); }

void TopViewRangePanel::OpenRange() {
    if (!engine::SceneManager::LoadScene(rangeScene)) engine::Debug::LogError("TopViewRangePanel: the range scene cannot be loaded");
}

void TopViewRangePanel::BackToBase() {
    if (!engine::SceneManager::LoadScene(baseScene)) engine::Debug::LogError("TopViewRangePanel: the base scene cannot be loaded");
}

void TopViewRangePanel::Draw(engine::IDevGui& gui) {
    if (gui.BeginWindow(windowId, "Top-view range", windowRect)) {
        TopViewRange* range = TopViewRange::Instance();
        if (range == nullptr) {
            if (gui.Button("Open the range", "Loads the target range, where one tank fires every top-view bullet")) OpenRange();
        } else {
            gui.Label(range->IsFinished() ? "Finished" : "Now: " + range->Step(), engine::Color::white);
            gui.Label("Standard bursts: " + std::to_string(range->Bursts().size()) + " of " +
                          std::to_string(TankParamsTV::TankTypeCount),
                      engine::Color::white);
            // This line appears just while the range's reference to its hit checks resolves.
            if (const RangeHitChecks* hits = range->checks.Get())
                gui.Label("Hit reports: " + std::to_string(hits->Reports().size()), engine::Color::white);
            if (gui.Button("Run again", "Starts the range's programme from its first burst")) range->Restart();
            if (gui.Button("Back to base", "Leaves the range for the base")) BackToBase();
        }
    }
    // Runs even when BeginWindow returned false, which keeps the begin and end calls paired.
    gui.EndWindow();
}
