// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/commandline.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// French typography: a no-break space before ":" and inside guillemets.
const QString Colon = QStringLiteral("\u00a0:");
const QString OpenQuote = QStringLiteral("«\u00a0");
const QString CloseQuote = QStringLiteral("\u00a0»");

// The options Qt reads from the command line itself (QGuiApplication,
// QApplication, and the X11 platform): accepted, and left to Qt.
const char *const QtValueOptions[] = {"platform",
                                      "platformpluginpath",
                                      "platformtheme",
                                      "plugin",
                                      "qwindowgeometry",
                                      "geometry",
                                      "qwindowicon",
                                      "icon",
                                      "qwindowtitle",
                                      "title",
                                      "session",
                                      "display",
                                      "name",
                                      "visual",
                                      "style",
                                      "stylesheet",
                                      "qmljsdebugger"};
// Options that take no value. They also go into the list ReadCommandLine uses to tell a value
// given where none belongs from a value that is missing.
const char *const QtFlagOptions[] = {"reverse", "nograb", "dograb", "testability", "widgetcount"};

// The text is joined from pieces because Colon, with its no-break space, goes between them. The
// program's name is put only into the piece that holds %1: arg applies to that literal before the
// pieces are added, so the rest of the text is not searched for places.
QString HelpText(const QString &Program)
{
    const QString Usage =
        QStringLiteral("Utilisation") + Colon + QStringLiteral(" %1 [OPTION]...\n").arg(Program) +
        QStringLiteral("Ouvre Colvane 4, le jeu à deux où l'on aligne quatre pions dans une grille\n"
                       "verticale.\n"
                       "\n"
                       "  -h, --help          affiche cette aide et quitte\n"
                       "  -v, --version       affiche la version et quitte\n"
                       "  --computer NIVEAU   joue contre l'ordinateur, qui est le joueur 2, au niveau\n"
                       "                      NIVEAU") +
        Colon +
        QStringLiteral(" 1 Débutant, 2 Moyen, 3 Fort ou 4 Parfait\n"
                       "  --computer-first    l'ordinateur est le joueur 1, qui commence (au niveau 2\n"
                       "                      sans --computer)\n"
                       "  --analyse COUPS     affiche ce que vaut chaque colonne après COUPS, les\n"
                       "                      colonnes jouées depuis la grille vide (des chiffres de\n"
                       "                      1 à 7, rien pour la grille vide), et quitte") +
        Colon +
        QStringLiteral(" x pleine,\n"
                       "                      0 nulle, +k gagnée avec son k-ième pion, -k perdue au\n"
                       "                      k-ième pion de l'adversaire\n"
                       "\n"
                       "Le clic droit, la touche Menu ou Maj+F10 ouvrent le menu du jeu") +
        Colon +
        QStringLiteral(" jouer contre\n"
                       "l'ordinateur, indice (H), annuler le coup (Ctrl+Z), jouer à deux.\n"
                       "\n");
#ifdef _WIN32
    // Windows has no manual pages, and Qt's -display is X's.
    return Usage +
           QStringLiteral("Les options de Qt valent aussi, par exemple -platform NOM, -style STYLE ou\n"
                          "-reverse.\n");
#else
    return Usage +
           QStringLiteral("Les options de Qt valent aussi, par exemple -platform NOM, -display AFFICHAGE,\n"
                          "-style STYLE ou -reverse") +
           Colon + QStringLiteral(" voir ") + OpenQuote + QStringLiteral("man %1").arg(Program) + CloseQuote +
           QStringLiteral(".\n");
#endif
}

QString VersionText()
{
    // COLVANE_VERSION has to be a quoted string literal, since it is joined to its neighbours at
    // compile time.
    const QString Head = QStringLiteral("Colvane 4 " COLVANE_VERSION "\n"
                                        "Copyright © 2026 The Colvane 4 developers\n");
    const QString Free =
        QStringLiteral("Ceci est un logiciel libre") + Colon +
        QStringLiteral(" vous êtes libre de le modifier et de le redistribuer.\n"
                       "Ce logiciel n'est accompagné d'aucune garantie, dans les limites permises\n"
                       "par la loi. Les contours des titres viennent de la police FreeSerif de\n"
                       "GNU FreeFont.\n");
#ifdef _WIN32
    // The Windows program holds Qt and Qt's French catalogue, which is under
    // the GPL version 3 only: so is the program as a whole.
    return Head + QStringLiteral("Licence GPLv3") + Colon +
           QStringLiteral(" GNU GPL version 3 <https://gnu.org/licenses/gpl.html>.\n") + Free +
           QStringLiteral("Le code du jeu est sous la GNU GPL version 3 ou ultérieure. Ce programme\n"
                          "contient aussi Qt et son catalogue français, qui n'est que sous la version 3.\n"
                          "Licence.txt, à côté du programme, dit la licence de chacune de ses parties\n"
                          "et où sont publiées leurs sources.\n");
#else
    return Head + QStringLiteral("Licence GPLv3+") + Colon +
           QStringLiteral(" GNU GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>.\n") + Free;
#endif
}

// An option's name without its dashes.
QString Bare(const QString &Typed)
{
    // Only leading dashes go: -computer and --computer both give computer, while computer-first
    // keeps its inner dash.
    return QString(Typed).remove(QRegularExpression(QStringLiteral("^-+")));
}

// The argument as typed that named an option, without its value.
QString AsTyped(const QStringList &Arguments, const QString &Name)
{
    // The program's name is skipped, and each argument is cut at its first equals sign, so
    // -computer=9 answers -computer for the name computer and the message shows the dashes the
    // player typed. The first match wins; without one, the name is given with two dashes.
    for (const QString &Argument : Arguments.mid(1)) {
        const QString Typed = Argument.section(QLatin1Char('='), 0, 0);
        if (Typed.startsWith(QLatin1Char('-')) && Bare(Typed) == Name)
            return Typed;
    }
    return QStringLiteral("--") + Name;
}

// Every refusal ends with the same second line, which points to --help. The side and the level
// keep their defaults of 0.
TCommandLine Refused(const QString &Program, const QString &Why)
{
    return {TCommandLine::Refuse,
            Program + Colon + QLatin1Char(' ') + Why + QStringLiteral("\nEssayez ") + OpenQuote + Program +
                QStringLiteral(" --help") + CloseQuote + QStringLiteral(" pour en savoir plus.\n"),
            Program,
            {},
            {}};
}

} // namespace

// Refusals come before answers: first what the parser rejects, then stray arguments, then a bad
// level. So --help --computer 9 is refused and does not give the help. After that the order of the
// checks decides, not the order on the line: help, then version, then analysis, then play.
TCommandLine ReadCommandLine(const QStringList &Arguments)
{
    // A start as /usr/games/colvane4 gives colvane4, the name a refusal opens with; an empty list
    // still gets a name.
    const QString Program =
        Arguments.isEmpty() ? QStringLiteral("colvane4") : QFileInfo(Arguments.first()).fileName();

    QCommandLineParser Parser;
    // Qt's options take one dash (-platform); ours take one or two.
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption Help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption Version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    // The third argument, the value's name, is what makes the parser expect a value. The
    // description stays empty, as the help text comes from HelpText and not from the parser.
    const QCommandLineOption Analyse(QStringLiteral("analyse"), {}, QStringLiteral("coups"));
    const QCommandLineOption Computer(QStringLiteral("computer"), {}, QStringLiteral("niveau"));
    const QCommandLineOption ComputerFirst(QStringLiteral("computer-first"));
    Parser.addOption(Help);
    Parser.addOption(Version);
    Parser.addOption(Analyse);
    Parser.addOption(Computer);
    Parser.addOption(ComputerFirst);
    // Declaring these keeps Qt's options from being refused as unknown, and has the parser take
    // the next argument as their value: in -platform xcb, xcb would otherwise count as a stray
    // argument.
    for (const char *Name : QtValueOptions)
        Parser.addOption(QCommandLineOption(QLatin1String(Name), {}, QStringLiteral("value")));
    QStringList Flags = Help.names() + Version.names() + ComputerFirst.names();
    for (const char *Name : QtFlagOptions) {
        Parser.addOption(QCommandLineOption(QLatin1String(Name)));
        Flags << QLatin1String(Name);
    }

    // parse reports a mistake by returning false, where process would print its own message and
    // end the program; each failure is then worded below.
    if (!Parser.parse(Arguments)) {
        if (!Parser.unknownOptionNames().isEmpty())
            return Refused(Program, QStringLiteral("option inconnue") + Colon + QLatin1Char(' ') +
                                        AsTyped(Arguments, Parser.unknownOptionNames().first()));
        // Else an option was given a value it does not take, or one that
        // takes a value has none, which is only at the end of the line.
        for (const QString &Argument : Arguments.mid(1)) {
            // For --version=2, Typed is --version and its bare name is among the flags, so the
            // message says that it takes no value. When no argument fits, the loop ends and the
            // last argument is the one that lacks a value.
            const QString Typed = Argument.section(QLatin1Char('='), 0, 0);
            if (Argument.startsWith(QLatin1Char('-')) && Argument.contains(QLatin1Char('=')) &&
                Flags.contains(Bare(Typed)))
                return Refused(Program, QStringLiteral("l'option %1 ne prend pas de valeur").arg(Typed));
        }
        return Refused(Program, QStringLiteral("l'option %1 demande une valeur").arg(Arguments.last()));
    }
    if (!Parser.positionalArguments().isEmpty())
        return Refused(Program, QStringLiteral("argument inattendu") + Colon + QLatin1Char(' ') +
                                    Parser.positionalArguments().first());
    // A level the computer does not have is refused, whatever else the
    // line asks for.
    TCommandLine Line{TCommandLine::Play, {}, Program, Parser.value(QStringLiteral("platform")), {}};
    if (Parser.isSet(Computer)) {
        // One digit, 1 to 4, as typed: no sign, no space, no other base.
        const QString Level = Parser.value(Computer);
        const QString Typed = AsTyped(Arguments, QStringLiteral("computer"));
        // The parser accepts --computer= as an option with an empty value, so this case does not
        // fail in parse and needs its own refusal.
        if (Level.isEmpty())
            return Refused(Program, QStringLiteral("l'option %1 demande une valeur").arg(Typed));
        static const QRegularExpression OneToFour(QStringLiteral("^[1-4]$"));
        if (!OneToFour.match(Level).hasMatch())
            return Refused(Program, QStringLiteral("niveau inconnu pour %1").arg(Typed) + Colon +
                                        QLatin1Char(' ') + OpenQuote + Level + CloseQuote +
                                        QStringLiteral(" (de 1 à 4)"));
        // Past the match the conversion cannot fail. The computer is player 2 unless
        // --computer-first changes it below.
        Line.ComputerLevel = Level.toInt();
        Line.ComputerSide = 2;
    }
    if (Parser.isSet(ComputerFirst)) {
        // Comes after --computer so that it can overrule the side and keep the level: --computer 4
        // --computer-first gives side 1 at level 4. A level of 0 means that --computer was not
        // given, since its levels start at 1.
        Line.ComputerSide = 1;
        if (Line.ComputerLevel == 0)
            Line.ComputerLevel = DefaultComputerLevel;
    }
    // This answer and the two below carry neither side, level nor platform, even when the line
    // gave them.
    if (Parser.isSet(Help))
        return {TCommandLine::ShowHelp, HelpText(Program), Program, {}, {}};
    if (Parser.isSet(Version))
        return {TCommandLine::ShowVersion, VersionText(), Program, {}, {}};
    // The moves are passed on unchecked, and an empty value is kept, as it means the empty grid;
    // AnalyseMoves refuses what cannot be played.
    if (Parser.isSet(Analyse))
        return {TCommandLine::Analyse, {}, Program, {}, Parser.value(Analyse)};
    return Line;
}
