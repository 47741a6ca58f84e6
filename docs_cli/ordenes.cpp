/*
 * Describes docs-cli's commands in one constant table and answers questions about it: which entry
 * has a name, whether the given arguments and options fit it, and what its help says. An entry
 * goes from buscar() to revisar(), and its correr pointer leads to the coroutine that does the
 * work. The table is built during static initialization, before any translator can be installed,
 * so it stores English sources that are translated only when a text is asked for. Adding a command
 * means adding an entry; usage, checks and both kinds of help are derived from it.
 */
#include "ordenes.h"

#include "error_de_uso.h"
#include "orden_bajar.h"
#include "orden_sincronizar.h"
#include "orden_subir.h"
#include "ordenes_archivos.h"
#include "ordenes_cuenta.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Has to stay equal to the "Orden" written out in each QT_TRANSLATE_NOOP below. The macro needs a
// literal for the extraction tool to read, so this constant can't be used there; with a different
// value the lookups would miss and the English source would be shown.
constexpr const char *contexto = "Orden";

// Looks the text up at the moment of the call, so the result follows the translators installed by
// then. A text without a translation comes back as its English source.
QString traducir(const char *texto)
{
    return QCoreApplication::translate(contexto, texto);
}

// Entries are filled by position, in the order the fields of Orden are declared, and their
// sequence here is the sequence in the general help. The two numbers are the fewest and most
// arguments: "get" has 1, 2 because TARGET is optional, and "put" has 2, -1 for one file or more
// plus the folder. Functions such as ordenMover take the last value without checking that there is
// one, so lowering a minimum here removes what they rely on. An entry that stops at its function
// gets "" as its own options.
const QList<Orden> lista = {
    {"login", QT_TRANSLATE_NOOP("Orden", "ADDRESS EMAIL"),
     QT_TRANSLATE_NOOP("Orden", "Sign in to a NAS and make that account the active one"),
     QT_TRANSLATE_NOOP("Orden",
                       "Signs in to the Docs server at ADDRESS as EMAIL. ADDRESS is what you would type in "
                       "the app: a name or an IP address (port 8091 is tried first) or a whole http or "
                       "https address.\n"
                       "The password is asked for on the terminal, without showing it, or read from the "
                       "first line of the standard input when that is not a terminal. It is never taken "
                       "from the command line or the environment.\n"
                       "The account is kept in this computer's secure storage, the same one the Docs app "
                       "uses: each of them sees the accounts the other signed in."),
     "docs-cli login nas.local ana@example.com\n"
     "secret-tool lookup docs nas | docs-cli login 192.168.1.20 ana@example.com",
     2, 2, Orden::cuentas, ordenEntrar},
    {"accounts", "", QT_TRANSLATE_NOOP("Orden", "List the accounts of this computer"),
     QT_TRANSLATE_NOOP("Orden",
                       "Shows every account signed in on this computer, here or in the Docs app: its id, "
                       "the person, the NAS and whether its session is still open. The active account is "
                       "marked with *."),
     "docs-cli accounts", 0, 0, Orden::cuentas, ordenCuentas},
    {"use", QT_TRANSLATE_NOOP("Orden", "ACCOUNT"),
     QT_TRANSLATE_NOOP("Orden", "Make another account the active one"),
     QT_TRANSLATE_NOOP("Orden",
                       "ACCOUNT is an account's id, as \"accounts\" shows it, or its email when only one "
                       "account has it. Its session is opened on its NAS, and the Docs app starts with it "
                       "the next time it opens."),
     "docs-cli use 7f3a09c2\ndocs-cli use beto@example.com", 1, 1, Orden::cuentas, ordenUsar},
    {"logout", "", QT_TRANSLATE_NOOP("Orden", "Sign out of the active account and forget it"),
     QT_TRANSLATE_NOOP("Orden",
                       "Ends the session of the active account on its NAS and removes the account from "
                       "this computer. Another account, when there is one, becomes the active one."),
     "docs-cli logout", 0, 0, Orden::cuentas, ordenSalir},
    {"places", "", QT_TRANSLATE_NOOP("Orden", "List the places you can browse"),
     QT_TRANSLATE_NOOP("Orden",
                       "Your own NAS space and the household folders shared with you, with the path that "
                       "each one starts at."),
     "docs-cli places", 0, 0, Orden::archivos, ordenLugares},
    {"ls", QT_TRANSLATE_NOOP("Orden", "PATH"), QT_TRANSLATE_NOOP("Orden", "List a folder"),
     QT_TRANSLATE_NOOP("Orden",
                       "Lists the folders and files inside PATH as the Docs app sorts them: folders first, "
                       "then by the order chosen in the app (name, kind, date or size)."),
     "docs-cli ls /Familia", 1, 1, Orden::archivos, ordenListar},
    {"get", QT_TRANSLATE_NOOP("Orden", "PATH [TARGET]"),
     QT_TRANSLATE_NOOP("Orden", "Download a file or a folder"),
     QT_TRANSLATE_NOOP("Orden",
                       "Saves what is at PATH on this computer. TARGET is the name to save it as, or an "
                       "existing folder to save it into; without TARGET it goes into the current folder "
                       "under its own name.\n"
                       "A file is written as it arrives, under a temporary name beside the target that "
                       "takes the real name only once it is complete, so a failed download never leaves "
                       "half a file and never spoils an existing one. A folder is saved with everything "
                       "inside it."),
     "docs-cli get /Familia/recetas.pdf\ndocs-cli get /Familia/Fotos ~/Copias", 1, 2, Orden::archivos,
     ordenBajar},
    {"put", QT_TRANSLATE_NOOP("Orden", "FILE... FOLDER"),
     QT_TRANSLATE_NOOP("Orden", "Upload files into a folder"),
     QT_TRANSLATE_NOOP("Orden",
                       "Sends each FILE into FOLDER, one after another, in chunks of 8 MiB; when the NAS "
                       "holds a different part of a file than expected, the upload goes on from where "
                       "the NAS stands. A FILE that is a folder is uploaded with everything inside it, "
                       "and the folders it needs are created."),
     "docs-cli put informe.pdf fotos/*.jpg /Familia\ndocs-cli put ~/Vacaciones /Familia/Fotos", 2, -1,
     Orden::archivos, ordenSubir},
    {"sync", QT_TRANSLATE_NOOP("Orden", "SOURCE TARGET"),
     QT_TRANSLATE_NOOP("Orden", "Make a NAS folder the same as a local folder, or the other way round"),
     QT_TRANSLATE_NOOP("Orden",
                       "One of SOURCE and TARGET is a folder on this computer, the other a NAS folder "
                       "(written nas:/PATH when it could be taken for a local path). Everything inside "
                       "SOURCE goes to TARGET: a file is sent when TARGET lacks it or has it with another "
                       "size or time, and folders are created as needed. A copy saved here takes the NAS "
                       "file's time; a copy on the NAS is sent again only when the local file changed "
                       "after it.\n"
                       "Uploads go through put's journal and downloads keep their part, so an interrupted "
                       "sync goes on from where each file stopped. Names that can't exist on TARGET are "
                       "left out and named. Nothing on TARGET is removed unless --delete is given.\n"
                       "Options:\n"
                       "  --dry-run      say what would be done, and change nothing\n"
                       "  --delete       also remove from TARGET what SOURCE lacks: on the NAS into its "
                       "recycle bin, on this computer into the trash\n"
                       "  --transfers N  files sent at once (1 to 8, 2 by default)\n"
                       "With --json, one JSON object per line for each action, then a summary."),
     "docs-cli sync ~/Fotos /Familia/Fotos\ndocs-cli sync --delete /Familia/Fotos ~/Copia\n"
     "docs-cli sync --dry-run ~/Fotos nas:/Familia/Fotos",
     2, 2, Orden::archivos, ordenSincronizar, "--dry-run --delete --transfers"},
    {"mkdir", QT_TRANSLATE_NOOP("Orden", "PATH"), QT_TRANSLATE_NOOP("Orden", "Create a folder"),
     QT_TRANSLATE_NOOP("Orden", "Creates the folder PATH inside a folder that already exists."),
     "docs-cli mkdir /Familia/Recetas", 1, 1, Orden::archivos, ordenCrearCarpeta},
    {"rename", QT_TRANSLATE_NOOP("Orden", "PATH NAME"),
     QT_TRANSLATE_NOOP("Orden", "Rename a file or a folder"),
     QT_TRANSLATE_NOOP("Orden",
                       "Gives what is at PATH the new NAME, in the same folder. A name has no slashes and "
                       "does not start with a dot."),
     "docs-cli rename /Familia/notas.txt compras.txt", 2, 2, Orden::archivos, ordenRenombrar},
    {"mv", QT_TRANSLATE_NOOP("Orden", "PATH... FOLDER"),
     QT_TRANSLATE_NOOP("Orden", "Move files or folders into a folder"),
     QT_TRANSLATE_NOOP("Orden", "Moves each PATH into FOLDER and prints where each one is now."),
     "docs-cli mv /Familia/a.txt /Familia/b.txt /Familia/Archivo", 2, -1, Orden::archivos, ordenMover},
    {"cp", QT_TRANSLATE_NOOP("Orden", "PATH... FOLDER"),
     QT_TRANSLATE_NOOP("Orden", "Copy files or folders into a folder"),
     QT_TRANSLATE_NOOP("Orden", "Copies each PATH into FOLDER and prints the path of each copy."),
     "docs-cli cp /Familia/recetas.pdf /Fotos", 2, -1, Orden::archivos, ordenCopiar},
    {"rm", QT_TRANSLATE_NOOP("Orden", "PATH..."),
     QT_TRANSLATE_NOOP("Orden", "Delete files or folders (into the NAS recycle bin)"),
     QT_TRANSLATE_NOOP("Orden",
                       "Sends each PATH to the NAS recycle bin and prints the number that undoes it with "
                       "\"undo\". The NAS keeps them in its recycle bin for a few more days."),
     "docs-cli rm /Familia/viejo.txt\ndocs-cli undo 17", 1, -1, Orden::archivos, ordenEliminar},
    {"undo", QT_TRANSLATE_NOOP("Orden", "NUMBER"), QT_TRANSLATE_NOOP("Orden", "Undo a change"),
     QT_TRANSLATE_NOOP("Orden",
                       "Reverts the change with that number, as the command that made the change printed it."),
     "docs-cli undo 17", 1, 1, Orden::archivos, ordenDeshacer},
};

} // namespace

// Hands out the table itself, not a copy. It is filled by a dynamic initializer, so static
// initializers in other source files can't count on it being ready.
const QList<Orden> &Orden::todas()
{
    return lista;
}

// Compares the exact name, case included: "ls" is found, "LS" gives null. The pointer leads into
// the constant table, so it stays valid while the program runs and the caller must not delete it.
const Orden *Orden::buscar(const QString &nombre)
{
    // The loop variable has to be a reference: with a copy, the address returned would be that of
    // a local that is gone after the return.
    for (const Orden &orden : lista)
        if (nombre == QLatin1String(orden.nombre))
            return &orden;
    return nullptr;
}

// Reads the first character to tell "" from a real form, so argumentos may be empty but never
// null. For "accounts" the result is an empty string, with no translation looked up.
QString Orden::argumentosTraducidos() const
{
    return *argumentos ? traducir(argumentos) : QString();
}

// The summary carries no final period: the list of commands shows it bare, and ayuda() adds the
// period itself.
QString Orden::resumenTraducido() const
{
    return traducir(resumen);
}

// For "get" this gives "docs-cli get PATH [TARGET]" in English. The name is what has to be typed,
// so it is not translated; the argument words are.
QString Orden::uso() const
{
    QString uso = QStringLiteral("docs-cli ") + QLatin1String(nombre);
    // The space is added only along with arguments, so "logout" gives "docs-cli logout" with
    // nothing trailing.
    if (*argumentos)
        uso += QLatin1Char(' ') + argumentosTraducidos();
    return uso;
}

// Joins usage, summary, detail, examples and the note on --json, with a blank line between the
// sections. The result ends in a newline.
QString Orden::ayuda() const
{
    // QT_TRANSLATE_NOOP leaves just the literal; it is there so the extraction tool finds the
    // text, which it wouldn't through a call to traducir(). The usage replaces %1 after
    // translating, so each language can place it where it needs.
    QString texto = traducir(QT_TRANSLATE_NOOP("Orden", "Usage: %1")).arg(uso()) + QStringLiteral("\n\n");
    texto += resumenTraducido() + QStringLiteral(".\n\n");
    texto += traducir(detalle) + QStringLiteral("\n\n");
    texto += traducir(QT_TRANSLATE_NOOP("Orden", "Examples:")) + QLatin1Char('\n');
    // The examples are one string with line breaks, and each line gets its own indent. "put" has
    // two, so two indented lines come out; a line break at the end of ejemplo would add a line of
    // only spaces.
    for (const QString &linea : QString::fromUtf8(ejemplo).split(QLatin1Char('\n')))
        texto += QStringLiteral("  ") + linea + QLatin1Char('\n');
    texto += QLatin1Char('\n')
             + traducir(QT_TRANSLATE_NOOP("Orden", "With --json the result is written as JSON.")) + QLatin1Char('\n');
    return texto;
}

// Options are checked before the count, so a command line wrong in both ways is told about the
// option. Only the names of the options are looked at; a value, such as the number for
// --transfers, passes through unchecked here.
void Orden::revisar(const QStringList &valores, const QMap<QString, QString> &opcionesDadas) const
{
    // SkipEmptyParts makes "" an empty list; without it the split would give one empty string, and
    // an option with an empty name would count as known. For "sync" the list is --dry-run,
    // --delete and --transfers, so the keys must come with their dashes.
    const QStringList propias = QString::fromLatin1(opciones).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // QMap gives its keys sorted, so among several unknown options the first in that order is the
    // one named, not the first typed.
    for (const QString &opcion : opcionesDadas.keys())
        if (!propias.contains(opcion))
            throw ErrorDeUso(traducir(QT_TRANSLATE_NOOP("Orden", "The command %1 takes no option %2."))
                                 .arg(QLatin1String(nombre), opcion));
    // With "get" (1 to 2), no values is too few and three is too many. With "put" (2, -1), one
    // value is too few and fifty are fine.
    const bool pocos = valores.size() < minimo;
    // A negative maximum means no limit; without that test, -1 would make every count too many.
    const bool muchos = maximo >= 0 && valores.size() > maximo;
    if (!pocos && !muchos)
        return;
    const QString motivo = pocos ? traducir(QT_TRANSLATE_NOOP("Orden", "Missing arguments."))
                                 : traducir(QT_TRANSLATE_NOOP("Orden", "Too many arguments."));
    throw ErrorDeUso(motivo + QLatin1Char(' ') + traducir(QT_TRANSLATE_NOOP("Orden", "Usage: %1")).arg(uso()));
}

// Built from the table on each call, so a new command shows up without changes here as long as its
// group has a heading below. Options and exit codes are written out by hand.
QString Orden::ayudaGeneral()
{
    QString texto = traducir(QT_TRANSLATE_NOOP("Orden", "Usage: %1"))
                        .arg(traducir(QT_TRANSLATE_NOOP("Orden", "docs-cli [--json] COMMAND [ARGUMENTS]")))
                    + QStringLiteral("\n\n");
    texto += traducir(QT_TRANSLATE_NOOP("Orden",
                                        "The documents on your NAS from the command line, with the accounts "
                                        "of the Docs app."))
             + QStringLiteral("\n");

    // The widest "name arguments" over the whole table, so both groups share one column. It is
    // measured on the translated text because the width changes with the language. In English the
    // widest is "login ADDRESS EMAIL", 19 characters; with the gap of 2 and the indent of 2,
    // summaries start after 23.
    qsizetype ancho = 0;
    for (const Orden &orden : lista)
        ancho = std::max(ancho, (QLatin1String(orden.nombre) + QLatin1Char(' ') + orden.argumentosTraducidos()).size());

    // Sets the order of the headings. A command whose group is not in this array would still be
    // found by buscar() but would be left out of the general help.
    const std::pair<Grupo, const char *> grupos[] = {
        {cuentas, QT_TRANSLATE_NOOP("Orden", "Accounts:")},
        {archivos, QT_TRANSLATE_NOOP("Orden", "Files and folders:")},
    };
    for (const auto &[grupo, titulo] : grupos) {
        texto += QLatin1Char('\n') + traducir(titulo) + QLatin1Char('\n');
        // The table is walked once for each heading, so commands of one group need not be together
        // in it; within a group they keep the table's order.
        for (const Orden &orden : lista) {
            if (orden.grupo != grupo)
                continue;
            // Has to be put together just as in the measuring loop above, or the columns stop
            // lining up. The space left after a command without arguments disappears into the
            // padding.
            const QString forma = QLatin1String(orden.nombre) + QLatin1Char(' ') + orden.argumentosTraducidos();
            texto += QStringLiteral("  ") + forma.leftJustified(ancho + 2) + orden.resumenTraducido() + QLatin1Char('\n');
        }
    }

    texto += QLatin1Char('\n') + traducir(QT_TRANSLATE_NOOP("Orden", "Options:")) + QLatin1Char('\n');
    // The three option names are padded by hand to 13 characters, indent included. They don't use
    // the column of the commands, so a longer option means padding all of them again.
    texto += QStringLiteral("  --json     ")
             + traducir(QT_TRANSLATE_NOOP("Orden", "Write listings and results as JSON, for programs")) + QLatin1Char('\n');
    texto += QStringLiteral("  --help     ")
             + traducir(QT_TRANSLATE_NOOP("Orden", "Show this help, or a command's: docs-cli COMMAND --help"))
             + QLatin1Char('\n');
    texto += QStringLiteral("  --version  ") + traducir(QT_TRANSLATE_NOOP("Orden", "Show the version")) + QLatin1Char('\n');

    texto += QLatin1Char('\n') + traducir(QT_TRANSLATE_NOOP("Orden", "Exit codes:")) + QLatin1Char('\n');
    // Only the meanings are written here; the numbers printed come from the enum, so renumbering
    // it keeps the help right. A code added to the enum is listed only once it has a pair here.
    const std::pair<CodigoDeSalida, const char *> codigos[] = {
        {CodigoDeSalida::hecho, QT_TRANSLATE_NOOP("Orden", "done")},
        {CodigoDeSalida::fallo, QT_TRANSLATE_NOOP("Orden", "failed on this computer (a file, the secure storage, an odd answer)")},
        {CodigoDeSalida::uso, QT_TRANSLATE_NOOP("Orden", "wrong command line; nothing was sent")},
        {CodigoDeSalida::sinSesion, QT_TRANSLATE_NOOP("Orden", "not signed in, or the session ended")},
        {CodigoDeSalida::sinConexion, QT_TRANSLATE_NOOP("Orden", "the NAS could not be reached")},
        {CodigoDeSalida::rechazado, QT_TRANSLATE_NOOP("Orden", "the NAS refused (password, permission, no such file…)")},
        {CodigoDeSalida::interrumpido, QT_TRANSLATE_NOOP("Orden", "interrupted with Ctrl+C; nothing half-written is left")},
    };
    // The number is right-aligned in three places, so codes of one digit and of three keep their
    // meanings in one column.
    for (const auto &[codigo, significado] : codigos)
        texto += QStringLiteral("  %1  ").arg(int(codigo), 3) + traducir(significado) + QLatin1Char('\n');
    return texto;
}
