// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/toplevel/messageboxes.h"

#include "platform/accessibility/accessibility.h"
#include "platform/text/bidi.h"
#include "platform/toplevel/placement.h"
#include "platform/widgets/label.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

QString ApplicationTitle(const QString &ProgramPath)
{
    QString Name = QFileInfo(ProgramPath).fileName();
    const qsizetype Dot = Name.indexOf('.');
    if (Dot >= 0)
        Name.truncate(Dot);
    if (Name.size() > 1)
        Name = Name.left(1) + Name.mid(1).toLower();
    return Name;
}

QString ApplicationTitle()
{
    return ApplicationTitle(QCoreApplication::applicationFilePath());
}

namespace {

// The characters as a reader sees them: each grapheme cluster (a letter
// with its accents, an emoji with its modifiers) whole.
QStringList Graphemes(const QString &Word)
{
    QStringList Result;
    QTextBoundaryFinder Finder(QTextBoundaryFinder::Grapheme, Word);
    qsizetype From = 0;
    while (Finder.toNextBoundary() != -1) {
        Result << Word.mid(From, Finder.position() - From);
        From = Finder.position();
    }
    return Result;
}

// Breaks Text into lines no wider than Width: between words where it can,
// between grapheme clusters of a word too long for a line otherwise; never
// inside a character. Each line is balanced for direction on its own.
QString Wrapped(const QString &Text, const QFontMetrics &Metrics, int Width)
{
    QStringList Lines;
    QString Line;
    int LineWidth = 0;
    const auto Flush = [&] {
        Lines << Line;
        Line.clear();
        LineWidth = 0;
    };
    const QStringList Words = Text.split(' ');
    for (qsizetype W = 0; W < Words.size(); ++W) {
        const QString Word = (W + 1 < Words.size()) ? Words[W] + ' ' : Words[W];
        const int WordWidth = Metrics.horizontalAdvance(Word);
        if (LineWidth + WordWidth <= Width) {
            Line += Word;
            LineWidth += WordWidth;
            continue;
        }
        if (!Line.isEmpty())
            Flush();
        if (WordWidth <= Width) {
            Line = Word;
            LineWidth = WordWidth;
            continue;
        }
        for (const QString &Cluster : Graphemes(Word)) {
            const int ClusterWidth = Metrics.horizontalAdvance(Cluster);
            if (LineWidth + ClusterWidth > Width && !Line.isEmpty())
                Flush();
            Line += Cluster;
            LineWidth += ClusterWidth;
        }
    }
    Flush();
    return Bidi::Balanced(Lines).join('\n');
}

} // namespace

TInformationBox::TInformationBox(QWidget *Parent, const QString &Text) : QDialog(Parent), FText(Text)
{
    KeepOnScreen(this);
    KeepCentred(this);
    setWindowTitle(ApplicationTitle());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    FLabel = new QLabel;
    FLabel->setObjectName("text");
    FLabel->setTextFormat(Qt::PlainText);
    FLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    FLabel->setMinimumWidth(200); // room for the caption in the title bar
    const QScreen *Screen = Parent && Parent->screen() ? Parent->screen() : QGuiApplication::primaryScreen();
    const QRect Area = Screen ? Screen->availableGeometry() : QRect(0, 0, 1024, 768);
    FLabel->setText(Wrapped(TLabel::Displayed(Text), FLabel->fontMetrics(), Area.width() / 2));
    SetAccessibleName(FLabel, Text); // whole, as one line

    auto *Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(20, 18, 20, 12);
    Layout->setSpacing(16);
    if (FLabel->sizeHint().height() > Area.height() * 6 / 10) {
        // A text taller than most of the screen scrolls, so the box still
        // fits and shows all of it.
        auto *Scroll = new QScrollArea;
        Scroll->setWidget(FLabel);
        Scroll->setFrameShape(QFrame::NoFrame);
        Scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Scroll->setFixedSize(FLabel->sizeHint().width() + 24, Area.height() * 6 / 10);
        Layout->addWidget(Scroll);
    } else {
        Layout->addWidget(FLabel);
    }
    auto *Buttons = new QDialogButtonBox;
    FOk = Buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    FOk->setDefault(true);
    FOk->setAutoDefault(true);
    // Said again with the button: a screen reader that missed the box
    // appearing still hears its text when the button gets the focus.
    SetAccessibleDescription(FOk, Text);
    Buttons->setCenterButtons(true);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    Layout->addWidget(Buttons);
    Layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TInformationBox::ShownText() const
{
    return FLabel->text();
}

void TInformationBox::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    FOk->setFocus();
}

void TInformationBox::Show(QWidget *Parent, const QString &Text)
{
    TInformationBox Box(Parent, Text);
    Box.exec(); // Esc rejects, which closes it as "OK" does
}

TConfirmationBox::TConfirmationBox(QWidget *Parent, const QString &Caption, const QString &Text,
                                   TPictureAtRatio QuestionMark)
    : QMessageBox(QMessageBox::Question, Caption, Text, QMessageBox::NoButton, Parent),
      FQuestionMark(QuestionMark)
{
    KeepOnScreen(this);
    KeepCentred(this);
    setTextFormat(Qt::PlainText);
    FYes = addButton(tr("&Oui"), QMessageBox::YesRole);
    FNo = addButton(tr("&Non"), QMessageBox::NoRole);
    setDefaultButton(static_cast<QPushButton *>(FYes));
    setEscapeButton(FNo);
    SetAccessibleDescription(FYes, Text); // as the information box's "OK"
    if (auto *Icon = findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label")))
        SetAccessibleName(Icon, tr("Question"));
}

void TConfirmationBox::showEvent(QShowEvent *Event)
{
    QMessageBox::showEvent(Event);
    ShowQuestionMark();
}

bool TConfirmationBox::event(QEvent *Event)
{
    const bool Result = QMessageBox::event(Event);
    switch (Event->type()) {
    case QEvent::StyleChange: // the box takes its style's icon again
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        ShowQuestionMark();
        break;
    default:
        break;
    }
    return Result;
}

void TConfirmationBox::ShowQuestionMark()
{
    // The box keeps its kind, a question, for the desktop and assistive
    // tools; only the picture its icon label shows is ours.
    if (!FQuestionMark)
        return;
    if (auto *Icon = findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label")))
        Icon->setPixmap(QPixmap::fromImage(FQuestionMark(devicePixelRatioF())));
}

bool TConfirmationBox::Ask(QWidget *Parent, const QString &Caption, const QString &Text,
                           TPictureAtRatio QuestionMark)
{
    TConfirmationBox Box(Parent, Caption, Text, QuestionMark);
    Box.exec();
    return Box.clickedButton() == Box.FYes;
}
