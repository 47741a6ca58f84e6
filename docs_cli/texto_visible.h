#pragma once

#include <QString>

// Text that came from outside (a name on the NAS, a message of the server) made safe to show on
// one line of a terminal: control characters (C0, DEL and C1) are written as a backslash and
// their octal code, as `ls -b` does ("\033", "\n" as "\012"), and a backslash as "\\", so the
// text can neither run escape sequences in the terminal nor forge a line of its own. On Windows,
// whose paths are full of backslashes, a backslash is doubled only before an octal digit or
// another backslash, where it could be read as an escape ("C:\Users" stays as it is).
QString textoVisible(const QString &texto);
