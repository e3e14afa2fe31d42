#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include <functional>
#include <optional>
#include "data/managers/LocalisationManager.h"
#include "menus/MenuManager.h"
#include "menus/MenuView.h"

#include "tests/backend/manager/BackendFixture.h"

namespace menuflow {

using jyr::views::eFieldName;
using jyr::views::Loc_Language;
using jyr::views::LocString;
using jyr::views::MenuView;

// The menu view as the flow sees it: every screen operation noted in a
// journal, every text kept, and the form contents the test sets.
class RecordingMenuView : public MenuView {
public:
    std::vector<std::string> journal;
    std::vector<LocString> loginErrors, loginInfos, registerErrors, choiceErrors, confirmInfos, confirmErrors,
        forgotFeedbacks;
    std::vector<LocString> texts, messages, popupTexts, forgotTexts, resetTexts;
    std::vector<Loc_Language> languageIds;
    std::vector<LocString> languageNames, languageFontKeys;
    std::vector<std::pair<LocString, LocString>> countries;
    std::vector<int> registerPages;
    std::map<eFieldName, std::string> fields;
    DataForConnection connection;
    DataForRegister registration;
    DataForForgotPassword forgot, reset;
    int initLocalisations = 0;

    int Count(const std::string& entry) const;

    void InitLocalisation(jyr::views::LocalisationView*, const LocString&, const LocString&, const LocString&,
                          const LocString&, const LocString&, const LocString&, const LocString&, const LocString&,
                          const LocString&, const LocString&, const LocString&, const LocString&, const LocString&,
                          const LocString&, const LocString&, const LocString&, const LocString&, const LocString&,
                          const LocString&, const LocString&, const LocString&, const LocString&, const LocString&,
                          const LocString&, const LocString&, const LocString&, const LocString&, const LocString&,
                          const LocString&, const LocString&, const LocString&, const LocString&, const LocString&,
                          const LocString&, const LocString&, const LocString&, const LocString&, const LocString&,
                          const LocString&, const LocString&, const LocString&, const LocString&) override;
    void InitLocalisation_Messages(const LocString&, const LocString&, const LocString&, const LocString&,
                                   const LocString&, const LocString&, const LocString&, const LocString&,
                                   const LocString&, const LocString&, const LocString&, const LocString&,
                                   const LocString&, const LocString&) override;
    void InitLangage(const std::vector<Loc_Language>& ids, const std::vector<LocString>& names,
                     const std::vector<LocString>& idNames) override;
    void SetCountryDD(const std::vector<std::pair<LocString, LocString>>& list) override;
    void PopupLocalisation(jyr::views::LocalisationView*, const LocString&, const LocString&, const LocString&,
                           const LocString&, const LocString&, const LocString&, const LocString&,
                           const LocString&) override;

    void ShowLoginScreen() override { journal.push_back("ShowLoginScreen"); }
    void HideScreens() override { journal.push_back("HideScreens"); }
    void ClosePhase() override { journal.push_back("ClosePhase"); }
    void ShowRegisterScreen(int page) override {
        registerPages.push_back(page);
        journal.push_back("ShowRegisterScreen:" + std::to_string(page));
    }
    void ShowConfirmMailScreen() override { journal.push_back("ShowConfirmMailScreen"); }
    void ShowChoiceScreen() override { journal.push_back("ShowChoiceScreen"); }

    void ShowErrorInLogin_Loc(const LocString& text) override { loginErrors.push_back(text); }
    void ShowInfoInLogin_Loc(const LocString& text) override { loginInfos.push_back(text); }
    void HideErrorInLogin() override { journal.push_back("HideErrorInLogin"); }
    void ShowErrorInRegister_Loc(const LocString& text) override { registerErrors.push_back(text); }
    void ShowErrorInChoice_Loc(const LocString& text) override { choiceErrors.push_back(text); }
    void ShowInfoConfirm(const LocString& text) override { confirmInfos.push_back(text); }
    void ShowErrorConfirm(const LocString& text) override { confirmErrors.push_back(text); }

    void OpenPopupForgotPassword(const LocString& a, const LocString& b, const LocString& c, const LocString& d,
                                 const LocString& e, const LocString& f) override {
        forgotTexts = {a, b, c, d, e, f};
        journal.push_back("OpenPopupForgotPassword");
    }
    void OpenPopupForgotPasswordInReset(const LocString& a, const LocString& b, const LocString& c, const LocString& d,
                                        const LocString& e, const LocString& f, const LocString& g,
                                        const LocString& h) override {
        resetTexts = {a, b, c, d, e, f, g, h};
        journal.push_back("OpenPopupForgotPasswordInReset");
    }
    void SetPopupForgotPassword_Feedback_Loc(const LocString& text) override { forgotFeedbacks.push_back(text); }

    void SetContentField(eFieldName field, const std::string& text) override { fields[field] = text; }
    std::string GetContentField(eFieldName field) override { return fields[field]; }
    void SetLoginAfterRegister() override { fields[eFieldName::emailLogin] = registration.email; }

    DataForConnection GetDataForConnection() override { return connection; }
    DataForRegister GetDataForRegister() override { return registration; }
    DataForForgotPassword GetDataForForgotPassword() override { return forgot; }
    DataForForgotPassword GetDataForResetPassword() override { return reset; }

    // As the dropdown does: the choice recorded, the event raised.
    void ClickOnChangeLanguage(int index) override;
};

// The game booted on the shipped scenes against the local game service,
// whose download root holds the sample content; the menu view replaced by a
// recording one to which the menu flow is subscribed again.
class FlowFixture : public backendtest::BackendFixture {
public:
    FlowFixture();
    void SetUp() override;

    // Writes or removes a file of the service's download root; the copies
    // the game keeps of earlier downloads are dropped, so it sees the change.
    void WriteContent(const std::string& path, const std::string& text);
    void RemoveContent(const std::string& path);
    void ForgetDownloadCache();
    // Puts the sample content's file back.
    void RestoreContent(const std::string& path);
    // Runs the links file and the menu texts again, up to the login screen.
    void ReachLoginScreen();
    // Signs in through the login form, up to the profile being set.
    bool SignIn(const std::string& email, const std::string& password);
    // The text the loaded menu texts give a key.
    template <class E>
    LocString Text(E key) {
        return menu->localisationManager()->GetUIMenuLoc_Value(key);
    }
    std::string Pref(const std::string& key);

    jyr::managers::MenuManager* menu = nullptr;
    RecordingMenuView* view = nullptr;
};

}  // namespace menuflow
