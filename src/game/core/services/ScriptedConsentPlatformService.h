/*
 * Each setter copies its argument into a public field a test can read back, and each request parks
 * its callbacks in private slots. The scripted answers then fire those slots synchronously, inside
 * the test's own call, because Poll does nothing. A later request of the same kind replaces
 * callbacks that are still waiting.
 */
#pragma once
#include <functional>
#include <string>
#include <utility>

#include "game/core/services/IConsentPlatformService.h"

// Test double: records the set-up and answers only when the test says so.
class ScriptedConsentPlatformService final : public IConsentPlatformService {
public:
    void SetRulesetId(const std::string& id) override { rulesetId = id; }
    void SetInitializationTimeoutMs(int ms) override { initTimeoutMs = ms; }
    void SetRequestTimeoutMs(int ms) override { requestTimeoutMs = ms; }
    void SetDebugMode(bool debug) override { debugMode = debug; }
    void SetConsentMediation(bool enabled) override { consentMediation = enabled; }
    void SetSystemBackButtonDisabled(bool disabled) override { backButtonDisabled = disabled; }

    // Leaves `initialized` alone, so the service counts as not initialized until the test calls
    // Ready.
    void Initialize(ReadyCallback ready, ErrorCallback error) override {
        ++initializeCount;
        onReady = std::move(ready);
        onError = std::move(error);
    }
    [[nodiscard]] bool IsInitialized() const override { return initialized; }
    void ShowFirstLayer(DismissCallback dismiss) override {
        ++showCount;
        onDismiss = std::move(dismiss);
    }
    void ClearUserConsent(std::function<void()> success, ErrorCallback error) override {
        ++clearCount;
        onClearSuccess = std::move(success);
        onClearError = std::move(error);
    }
    void Poll() override {}

    // Scripted answers
    void Ready(const CmpReadyStatus& status) {
        // Set before the callback runs, so code inside it already sees IsInitialized() return
        // true.
        initialized = true;
        // The slot is emptied before the call: a second Ready calls nothing, and a callback that
        // calls Initialize again keeps the new one it registers. The other answers use the same
        // exchange.
        if (auto ready = std::exchange(onReady, {})) ready(status);
    }
    void Fail(const std::string& error) {
        if (auto failed = std::exchange(onError, {})) failed(error);
    }
    void Dismiss(const CmpConsentResponse& response) {
        if (auto dismiss = std::exchange(onDismiss, {})) dismiss(response);
    }
    // Uses up no slot of this class, so a test can send several notices in a row.
    void Mediate(const CmpMediationNotice& notice) { RaiseConsentMediation(notice); }
    void ClearSucceeds() {
        if (auto success = std::exchange(onClearSuccess, {})) success();
    }
    void ClearFails(const std::string& error) {
        if (auto failed = std::exchange(onClearError, {})) failed(error);
    }

    std::string rulesetId;
    int initTimeoutMs = 0;
    int requestTimeoutMs = 0;
    bool debugMode = false;
    bool consentMediation = false;
    bool backButtonDisabled = false;
    bool initialized = false;
    int initializeCount = 0;
    int showCount = 0;
    int clearCount = 0;

private:
    ReadyCallback onReady;
    ErrorCallback onError;
    DismissCallback onDismiss;
    std::function<void()> onClearSuccess;
    ErrorCallback onClearError;
};
