// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards how the main window closes, on a window of its own with a question
// the test answers: a request is refused as it comes and asked about once
// from the message loop, only a yes closes, the session's end asks the same
// question and tells the session manager the answer, the session's end
// itself, or the loss of the window, closes it unasked, and a request while
// a box holds the game brings the box to the front.
#include "tests/window_testing.h"
#include "ui/closeprotocol.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace testing_window;

namespace {

// A window that closes as the main window does.
class Asking : public QWidget {
public:
    Asking() : Protocol(*this, [this] { return Ask(); })
    {
        show();
        Exposed = QTest::qWaitForWindowExposed(this);
    }

    // The question, as the player answers it.
    bool Answer = false;
    int Asked = 0;
    std::function<void()> WhileAsked;
    bool Exposed = false;
    TCloseProtocol Protocol;

protected:
    void closeEvent(QCloseEvent *Event) override { Event->setAccepted(Protocol.CloseRequested()); }

private:
    bool Ask()
    {
        ++Asked;
        if (WhileAsked)
            WhileAsked();
        return Answer;
    }
};

} // namespace

TEST(CloseProtocol, ARequestIsRefusedAsItComesAndOnlyAYesFromTheLoopCloses)
{
    for (const bool Yes : {false, true}) {
        Asking Window;
        ASSERT_TRUE(Window.Exposed);
        Window.Answer = Yes;
        EXPECT_FALSE(Window.close()) << "refused as it comes";
        EXPECT_EQ(Window.Asked, 0) << "asked from the loop, not inside the request";
        ASSERT_TRUE(RunWhatIsDue());
        EXPECT_EQ(Window.Asked, 1);
        EXPECT_EQ(Window.isVisible(), !Yes) << (Yes ? "yes" : "no");
    }
}

TEST(CloseProtocol, RequestsWhileTheQuestionIsDueOrOpenAskNothingMore)
{
    Asking Window;
    ASSERT_TRUE(Window.Exposed);
    Window.close();
    Window.close();
    EXPECT_FALSE(Window.Protocol.SessionEndQuery()) << "the question due answers; the session hears no";
    ASSERT_TRUE(RunWhatIsDue());
    EXPECT_EQ(Window.Asked, 1) << "three requests before the loop ran";

    // While it is open: every request, the session's too, is refused.
    FakeSessionEnd Session;
    Window.WhileAsked = [&] {
        EXPECT_FALSE(Window.close());
        EXPECT_FALSE(Window.Protocol.SessionEndQuery());
        Window.Protocol.CommitDataRequest(Session);
        EXPECT_TRUE(Window.isVisible());
    };
    for (const bool Yes : {false, true}) {
        Window.Answer = Yes;
        Window.close();
        ASSERT_TRUE(RunWhatIsDue());
        ASSERT_TRUE(RunWhatIsDue()) << "a request refused while it was open asks nothing later";
    }
    EXPECT_EQ(Window.Asked, 3);
    EXPECT_FALSE(Window.isVisible()) << "the yes closed it";
    EXPECT_EQ(Session.Heard, (std::vector<std::string>{"cancel", "cancel"}));
}

TEST(CloseProtocol, TheSessionManagerHearsTheAnswerOnlyWhenItLetsTheGameTalk)
{
    struct Case {
        bool Interaction;
        bool Yes;
        int Asked;
        std::vector<std::string> Heard;
    };
    const Case Cases[] = {
        {true, true, 1, {"done"}},
        // Told "done" first, the session manager would take the game to agree.
        {true, false, 1, {"cancel"}},
        {false, true, 0, {}},
        {false, false, 0, {}},
    };
    for (const Case &C : Cases) {
        Asking Window;
        ASSERT_TRUE(Window.Exposed);
        Window.Answer = C.Yes;
        FakeSessionEnd Session;
        Session.Interaction = C.Interaction;
        Window.Protocol.CommitDataRequest(Session);
        EXPECT_EQ(Window.Asked, C.Asked) << C.Interaction << C.Yes;
        EXPECT_EQ(Session.Heard, C.Heard) << C.Interaction << C.Yes;
        EXPECT_TRUE(Window.isVisible()) << "the window waits for the session to end";
    }
}

TEST(CloseProtocol, TheSessionsEndAndTheWindowsLossCloseUnasked)
{
    const std::pair<const char *, std::function<void(Asking &)>> Ends[] = {
        {"the session's end", [](Asking &) { SessionDies(); }},
        {"the window destroyed by another program", [](Asking &W) { W.Protocol.WindowGone(); }},
        {"either, with a request's question still due",
         [](Asking &W) {
             W.close();
             W.Protocol.WindowGone();
             ASSERT_TRUE(RunWhatIsDue());
         }},
        {"the session's end, with a request's question still due",
         [](Asking &W) {
             W.close();
             SessionDies();
             ASSERT_TRUE(RunWhatIsDue());
         }},
    };
    for (const auto &[What, End] : Ends) {
        Asking Window;
        ASSERT_TRUE(Window.Exposed);
        Window.Answer = false;
        End(Window);
        EXPECT_FALSE(Window.isVisible()) << What;
        EXPECT_EQ(Window.Asked, 0) << What;
    }
}

TEST(CloseProtocol, ARequestWhileABoxHoldsTheGameBringsTheBoxForward)
{
    // A result, the names dialog or the question holds the game: a close
    // request to the window brings that box to the front, active, and asks
    // nothing, then or once the box has closed.
    Asking Window;
    ASSERT_TRUE(Window.Exposed);
    QMessageBox Box(QMessageBox::Information, "Colvane4", "Bravo : Tamsel ! ", QMessageBox::Ok, &Window);
    Box.open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Box));
    QWidget Elsewhere;
    Elsewhere.show();
    Elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Elsewhere)) << "another window took the focus";
    EXPECT_FALSE(Window.close());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &Box; }, 5000))
        << "the box did not come to the front";
    Box.accept();
    ASSERT_TRUE(RunWhatIsDue());
    EXPECT_EQ(Window.Asked, 0);
    EXPECT_TRUE(Window.isVisible());
}
