// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards the program's command line: Qt's own options pass to Qt, the
// game's options print French texts or an analysis, and anything else is
// refused with a French reason, all in French typography.
#include "ui/analysis.h"
#include "ui/commandline.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

// One command line and the answer expected for it. Read turns Arguments into the list that
// ReadCommandLine takes, and the CommandLine test compares the result with the other three fields.
// Says needs to be only a part of the text, so a row can stop before wording that changes, such as
// the version number.
struct LineCase {
    std::vector<const char *> Arguments; // after the program's name
    TCommandLine::TAction Action;
    const char *Says;     // in the text printed
    const char *Platform; // asked for
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// LineCase; a failing row is then shown as the command line it stands for. Arguments are not
// quoted, so one that holds a space reads as two.
void PrintTo(const LineCase &C, std::ostream *Out)
{
    *Out << "Colvane4";
    for (const char *A : C.Arguments)
        *Out << ' ' << A;
}

// Some rows hold only as contrasts. "--help --version" shows the help, and a well-formed --analyse
// or --computer gives way to --help. "-hv" is refused as a whole, so short options cannot be
// joined. After "--", "-v" is a plain argument, not the version. Refusals repeat the option as
// typed, with one dash or two. Platform is expected to be empty for help and for an analysis, even
// where the line gives "-platform offscreen".
const LineCase Lines[] = {
    {{}, TCommandLine::Play, "", ""},
    {{"-platform", "offscreen"}, TCommandLine::Play, "", "offscreen"},
    {{"--platform", "xcb"}, TCommandLine::Play, "", "xcb"},
    {{"-display", ":1", "-style", "Fusion", "-reverse"}, TCommandLine::Play, "", ""},
    {{"-style=Fusion", "-stylesheet", "jeu.qss", "-widgetcount", "-nograb"}, TCommandLine::Play, "", ""},
    {{"-qwindowgeometry", "332x450+0+0", "-session", "1234_5678", "-name", "jeu"},
     TCommandLine::Play,
     "",
     ""},
    {{"--help"}, TCommandLine::ShowHelp, "Utilisation\u00a0: Colvane4 [OPTION]...\n", ""},
    {{"-h"}, TCommandLine::ShowHelp, "Utilisation\u00a0: Colvane4 [OPTION]...\n", ""},
    {{"-platform", "offscreen", "--help"}, TCommandLine::ShowHelp, "Utilisation\u00a0: Colvane4", ""},
    {{"--help", "--version"}, TCommandLine::ShowHelp, "Utilisation\u00a0: Colvane4", ""},
    {{"--version"}, TCommandLine::ShowVersion, "Colvane 4 ", ""},
    {{"--computer", "3", "--help"}, TCommandLine::ShowHelp, "Utilisation\u00a0: Colvane4", ""},
    {{"-v"}, TCommandLine::ShowVersion, "Colvane 4 ", ""},
    {{"--foo"}, TCommandLine::Refuse, "Colvane4\u00a0: option inconnue\u00a0: --foo\n", ""},
    {{"-x"}, TCommandLine::Refuse, "Colvane4\u00a0: option inconnue\u00a0: -x\n", ""},
    {{"-hv"}, TCommandLine::Refuse, "Colvane4\u00a0: option inconnue\u00a0: -hv\n", ""},
    {{"--help=oui"}, TCommandLine::Refuse, "Colvane4\u00a0: l'option --help ne prend pas de valeur\n", ""},
    {{"-reverse=oui"},
     TCommandLine::Refuse,
     "Colvane4\u00a0: l'option -reverse ne prend pas de valeur\n",
     ""},
    {{"partie"}, TCommandLine::Refuse, "Colvane4\u00a0: argument inattendu\u00a0: partie\n", ""},
    {{"--", "-v"}, TCommandLine::Refuse, "Colvane4\u00a0: argument inattendu\u00a0: -v\n", ""},
    {{"-platform"}, TCommandLine::Refuse, "Colvane4\u00a0: l'option -platform demande une valeur\n", ""},
    {{"--analyse", "4455"}, TCommandLine::Analyse, "", ""},
    {{"--analyse="}, TCommandLine::Analyse, "", ""},
    {{"-platform", "offscreen", "--analyse", ""}, TCommandLine::Analyse, "", ""},
    {{"--analyse", "4455", "--help"}, TCommandLine::ShowHelp, "Utilisation\u00a0: Colvane4", ""},
    {{"--analyse"}, TCommandLine::Refuse, "Colvane4\u00a0: l'option --analyse demande une valeur\n", ""},
    {{"--analyse", "44", "55"}, TCommandLine::Refuse, "Colvane4\u00a0: argument inattendu\u00a0: 55\n", ""},
};

class CommandLine : public ::testing::TestWithParam<LineCase> {};

// Puts Program first, where a real argument list has it, so the case's own arguments start at
// index 1. The default has a directory on purpose: the expected texts say "Colvane4" alone, so
// they fail if the path is printed.
TCommandLine Read(const std::vector<const char *> &Arguments, const char *Program = "/usr/games/Colvane4")
{
    QStringList List{QString::fromUtf8(Program)};
    for (const char *A : Arguments)
        List << QString::fromUtf8(A);
    return ReadCommandLine(List);
}

} // namespace

TEST_P(CommandLine, IsReadAsQtAndTheGameMeanIt)
{
    const LineCase &C = GetParam();
    const TCommandLine Line = Read(C.Arguments);
    EXPECT_EQ(Line.Action, C.Action);
    // Converted to std::string so that the comparison is by content and a failure prints readable
    // text.
    EXPECT_EQ(Line.Platform.toStdString(), C.Platform);
    EXPECT_NE(Line.Text.indexOf(QString::fromUtf8(C.Says)), -1) << Line.Text.toStdString();
    // The search above can only show that something is in the text, never that nothing else is. A
    // line that starts the game or an analysis must leave nothing to print, so that is asked
    // separately.
    if (C.Action == TCommandLine::Play || C.Action == TCommandLine::Analyse) {
        EXPECT_TRUE(Line.Text.isEmpty());
    }
    // Each refusal ends with the same pointer to the help. It is checked here once, with endsWith
    // so that nothing may follow it, and the rows give only their own reason.
    if (C.Action == TCommandLine::Refuse) {
        EXPECT_TRUE(Line.Text.endsWith(
            QString::fromUtf8("Essayez «\u00a0Colvane4 --help\u00a0» pour en savoir plus.\n")))
            << Line.Text.toStdString();
    }
}

// GoogleTest names these runs by row index, Lines/CommandLine.…/0 and up, so a row inserted in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Lines, CommandLine, ::testing::ValuesIn(Lines));

// The moves are carried over without being judged: "12 3" keeps its space here, and it is
// AnalyseMoves that refuses such a move, as the "4 4" row below shows.
TEST(CommandLine, AnalyseCarriesTheMovesAsTyped)
{
    EXPECT_EQ(Read({"--analyse", "4455"}).Moves, QStringLiteral("4455"));
    EXPECT_EQ(Read({"--analyse=12 3"}).Moves, QStringLiteral("12 3"));
    EXPECT_EQ(Read({"--analyse", ""}).Moves, QString());
}

namespace {

// What --analyse answers for moves near the end of a game, and how it
// refuses those that are no game in progress.
struct AnalysisCase {
    const char *Moves;
    // 0 when the position is analysed, 1 when the moves are refused.
    int Status;
    const char *Text;
};

void PrintTo(const AnalysisCase &C, std::ostream *Out)
{
    *Out << "--analyse \"" << C.Moves << "\"";
}

// An answer has seven fields, one per column from the left, with x for a full column. In the
// second row, columns 3, 4 and 5 have each received six pieces, hence x in the third to fifth
// fields. A refusal names the first bad move only: "44508" stops at move 4, the 0, and says
// nothing of the 8. Moves are counted in whole characters: the four-byte one takes two UTF-16
// units in a QString, yet must be quoted entire. In "1212121" player 1 stacks four pieces in
// column 1 with moves 1, 3, 5 and 7, so an eighth move comes too late.
const AnalysisCase Analyses[] = {
    // Two threats on the bottom row: the player to move loses whatever he
    // plays, to the opponent's next piece.
    {"44556", 0, "-1 -1 -1 -1 -1 -1 -1\n"},
    {"265344552164514537511233431243", 0, "-5 -5 x x x -1 -2\n"},
    {"443512763633543161674266443222", 0, "+4 +2 x x +2 x +3\n"},
    {"333431645276544553663466451251", 0, "0 0 x x x x 0\n"},
    // A full grid, no four aligned: every column full.
    {"442761225377252342545563474175371666631311", 0, "x x x x x x x\n"},
    {"44508", 1,
     "Colvane4\u00a0: --analyse\u00a0: le coup 4, «\u00a00\u00a0», n'est pas une colonne de 1 à 7.\n"},
    {"8", 1,
     "Colvane4\u00a0: --analyse\u00a0: le coup 1, «\u00a08\u00a0», n'est pas une colonne de 1 à 7.\n"},
    {"4 4", 1,
     "Colvane4\u00a0: --analyse\u00a0: le coup 2, «\u00a0 \u00a0», n'est pas une colonne de 1 à 7.\n"},
    {"4\xef\xbc\x94", 1,
     "Colvane4\u00a0: --analyse\u00a0: le coup 2, «\u00a0\xef\xbc\x94\u00a0», n'est pas une colonne de 1 à "
     "7.\n"},
    {"4\xf0\x9f\x8e\xb2", 1,
     "Colvane4\u00a0: --analyse\u00a0: le coup 2, «\u00a0\xf0\x9f\x8e\xb2\u00a0», n'est pas une colonne de 1 "
     "à 7.\n"},
    {"4444444", 1, "Colvane4\u00a0: --analyse\u00a0: le coup 7 joue dans la colonne 4, déjà pleine.\n"},
    {"12121212", 1,
     "Colvane4\u00a0: --analyse\u00a0: le coup 8 suit la fin de la partie, gagnée au coup 7.\n"},
    {"1212121", 1,
     "Colvane4\u00a0: --analyse\u00a0: la partie est finie, gagnée au coup 7\u00a0: il n'y a plus de coup à "
     "analyser.\n"},
};

class Analysis : public ::testing::TestWithParam<AnalysisCase> {};

} // namespace

TEST_P(Analysis, AnswersOneLine)
{
    const AnalysisCase &C = GetParam();
    const TAnalysisAnswer Answer = AnalyseMoves(QStringLiteral("Colvane4"), QString::fromUtf8(C.Moves));
    EXPECT_EQ(Answer.Status, C.Status);
    // The whole text is compared, final line break included, so an extra line or a trailing space
    // fails.
    EXPECT_EQ(Answer.Text.toStdString(), C.Text);
}

INSTANTIATE_TEST_SUITE_P(Moves, Analysis, ::testing::ValuesIn(Analyses));

namespace {

// The computer as the command line asks for it: which side it plays, at
// which level, or why the line is refused.
struct ComputerCase {
    std::vector<const char *> Arguments;
    // The player the computer takes, 1 or 2, or 0 when two people play; Level is then 0 too.
    int Side;
    int Level;
    // Null marks a line that must be accepted. When it is set, the test does not look at Side and
    // Level, and their zeros are only fillers.
    const char *Refusal; // the first line of standard error, when refused
};

void PrintTo(const ComputerCase &C, std::ostream *Out)
{
    *Out << "Colvane4";
    for (const char *A : C.Arguments)
        *Out << ' ' << A;
}

// The two options may come in either order, and --computer-first alone means level 2. A level is
// one digit exactly as written: "+3" and "04" are refused, though a number parser would take them
// for 3 and 4. "--computer=" counts as a missing value, not as an unknown level. --computer-first
// takes no value, so a 2 after it is left over as an unexpected argument. The last row shows that
// a bad level is refused even when --version follows.
const ComputerCase Computers[] = {
    {{}, 0, 0, nullptr},
    {{"--computer", "1"}, 2, 1, nullptr},
    {{"--computer=4"}, 2, 4, nullptr},
    {{"-computer", "3"}, 2, 3, nullptr},
    {{"--computer", "2", "--computer-first"}, 1, 2, nullptr},
    {{"--computer-first", "--computer", "4"}, 1, 4, nullptr},
    {{"--computer-first"}, 1, 2, nullptr},
    {{"--computer", "4", "-platform", "xcb"}, 2, 4, nullptr},
    {{"--computer", "0"},
     0,
     0,
     "Colvane4\u00a0: niveau inconnu pour --computer\u00a0: «\u00a00\u00a0» (de 1 à 4)"},
    {{"--computer", "5"},
     0,
     0,
     "Colvane4\u00a0: niveau inconnu pour --computer\u00a0: «\u00a05\u00a0» (de 1 à 4)"},
    {{"--computer=fort"},
     0,
     0,
     "Colvane4\u00a0: niveau inconnu pour --computer\u00a0: «\u00a0fort\u00a0» (de 1 à 4)"},
    {{"--computer", "+3"},
     0,
     0,
     "Colvane4\u00a0: niveau inconnu pour --computer\u00a0: «\u00a0+3\u00a0» (de 1 à 4)"},
    {{"--computer", "04"},
     0,
     0,
     "Colvane4\u00a0: niveau inconnu pour --computer\u00a0: «\u00a004\u00a0» (de 1 à 4)"},
    {{"-computer", "9"},
     0,
     0,
     "Colvane4\u00a0: niveau inconnu pour -computer\u00a0: «\u00a09\u00a0» (de 1 à 4)"},
    {{"--computer"}, 0, 0, "Colvane4\u00a0: l'option --computer demande une valeur"},
    {{"--computer="}, 0, 0, "Colvane4\u00a0: l'option --computer demande une valeur"},
    {{"--computer-first=1"}, 0, 0, "Colvane4\u00a0: l'option --computer-first ne prend pas de valeur"},
    {{"--computer-first", "2"}, 0, 0, "Colvane4\u00a0: argument inattendu\u00a0: 2"},
    {{"--computer", "7", "--version"},
     0,
     0,
     "Colvane4\u00a0: niveau inconnu pour --computer\u00a0: «\u00a07\u00a0» (de 1 à 4)"},
};

class ComputerLine : public ::testing::TestWithParam<ComputerCase> {};

} // namespace

TEST_P(ComputerLine, SetsTheComputersSideAndLevelOrIsRefused)
{
    const ComputerCase &C = GetParam();
    const TCommandLine Line = Read(C.Arguments);
    if (C.Refusal) {
        EXPECT_EQ(Line.Action, TCommandLine::Refuse);
        // Only the first line is the reason; the pointer to the help that follows it is checked by
        // the CommandLine test.
        EXPECT_EQ(Line.Text.section('\n', 0, 0), QString::fromUtf8(C.Refusal));
        return;
    }
    // The text is added to the message because, if the line was refused by mistake, it says why.
    EXPECT_EQ(Line.Action, TCommandLine::Play) << Line.Text.toStdString();
    EXPECT_EQ(Line.ComputerSide, C.Side);
    EXPECT_EQ(Line.ComputerLevel, C.Level);
}

INSTANTIATE_TEST_SUITE_P(Lines, ComputerLine, ::testing::ValuesIn(Computers));

TEST(CommandLineTexts, TheHelpNamesTheGamesOptionsAndPointsToQtsInTheManual)
{
    // Another program name than the default, in lower case, so that the usage line is seen to
    // follow the name the program was started by.
    const QString Help = Read({"--help"}, "colvane4").Text;
    for (const char *Says : {"Utilisation\u00a0: colvane4 [OPTION]...\n", "-h, --help", "-v, --version",
                             "--analyse COUPS", "--computer NIVEAU", "--computer-first", "Maj+F10",
                             "indice (H)", "(Ctrl+Z)", "-platform", "-style", "-reverse"})
        EXPECT_NE(Help.indexOf(QString::fromUtf8(Says)), -1) << Says << " in:\n" << Help.toStdString();
#ifdef _WIN32
    // Windows has no manual pages, and Qt's -display is X's.
    for (const char *Says : {"man ", "-display"})
        EXPECT_EQ(Help.indexOf(QString::fromUtf8(Says)), -1) << Says << " in:\n" << Help.toStdString();
#else
    for (const char *Says : {"-display", "«\u00a0man colvane4\u00a0»"})
        EXPECT_NE(Help.indexOf(QString::fromUtf8(Says)), -1) << Says << " in:\n" << Help.toStdString();
#endif
    // The size is in UTF-16 units, so an accented letter or a no-break space counts as one;
    // counted in UTF-8 bytes, each would be two and lines that fit would fail.
    for (const QString &Line : Help.split('\n'))
        EXPECT_LE(Line.size(), 80) << Line.toStdString();
}

// The version is the release's (scripts/build-package holds it to the
// change log's, and the installed package's tests to the package's).
TEST(CommandLineTexts, TheVersionIsTheReleasesWithTheLicences)
{
    const QString Text = Read({"--version"}).Text;
    // Matches the form of the number, not its value, so a new release needs no change here. The
    // line break right after the third number rules out a suffix: "1.2.3" passes, "1.2.3-rc1" does
    // not.
    EXPECT_TRUE(std::regex_search(Text.toStdString(), std::regex(R"(^Colvane 4 [0-9]+\.[0-9]+\.[0-9]+\n)")))
        << Text.toStdString();
    // Looked for on each platform. The last string contains a line break, so wrapping that
    // sentence elsewhere fails the test.
    for (const char *Says : {"Copyright © 2026 The Colvane 4 developers", "GNU GPL version 3 ou ultérieure",
                             "police FreeSerif de\nGNU FreeFont"})
        EXPECT_NE(Text.indexOf(QString::fromUtf8(Says)), -1) << Says;
#ifdef _WIN32
    // The Windows program holds Qt's French catalogue, under the GPL
    // version 3 only: so is that program, whose Licence.txt says the rest.
    const std::vector<const char *> Licence = {
        "Licence GPLv3\u00a0: GNU GPL version 3 <https://gnu.org/licenses/gpl.html>.\n",
        "Licence.txt, à côté du programme"};
#else
    // A vector in both branches lets the loop below serve either list, although their lengths
    // differ.
    const std::vector<const char *> Licence = {
        "Licence GPLv3+\u00a0: GNU GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>.\n"};
#endif
    for (const char *Says : Licence)
        EXPECT_NE(Text.indexOf(QString::fromUtf8(Says)), -1) << Says << "\n" << Text.toStdString();
}

// The three lines give one text of each kind the program prints by itself: the help, the version
// and a refusal.
TEST(CommandLineTexts, FollowFrenchTypography)
{
    // A no-break space before ":" and ";", and inside guillemets; never a
    // plain one.
    for (const auto &Arguments :
         std::vector<std::vector<const char *>>{{"--help"}, {"--version"}, {"--foo"}}) {
        const QString Text = Read(Arguments).Text;
        for (const char *Wrong : {" :", " ;", "« ", " »"})
            EXPECT_EQ(Text.indexOf(QLatin1String(Wrong)), -1)
                << "\"" << Wrong << "\" in " << Arguments.front() << ":\n"
                << Text.toStdString();
        // Finding no plain space before a colon would also be true of a text without colons, so at
        // least one properly spaced colon is required.
        EXPECT_NE(Text.indexOf(QString::fromUtf8("\u00a0:")), -1) << Arguments.front();
    }
}
