<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>Argumentos</name>
    <message>
        <source>Unknown option: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A command comes first, before &quot;--&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BarraDeAvance</name>
    <message>
        <source>%1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocsCli</name>
    <message>
        <source>See: docs-cli --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no command %1. The commands are listed by: docs-cli --help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fallo</name>
    <message>
        <source>Not signed in. Sign in with: docs-cli login ADDRESS EMAIL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another NAS answers at the address of %1. If the NAS was replaced, sign in again with: docs-cli login %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in again with: docs-cli login %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session ended. Sign in again with: docs-cli login ADDRESS EMAIL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t use this computer&apos;s secure storage, where the accounts are kept. Check that the keyring is unlocked.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Orden</name>
    <message>
        <source>ADDRESS EMAIL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to a NAS and make that account the active one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signs in to the Docs server at ADDRESS as EMAIL. ADDRESS is what you would type in the app: a name or an IP address (port 8091 is tried first) or a whole http or https address.
The password is asked for on the terminal, without showing it, or read from the first line of the standard input when that is not a terminal. It is never taken from the command line or the environment.
The account is kept in this computer&apos;s secure storage, the same one the Docs app uses: each of them sees the accounts the other signed in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the accounts of this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows every account signed in on this computer, here or in the Docs app: its id, the person, the NAS and whether its session is still open. The active account is marked with *.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACCOUNT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make another account the active one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACCOUNT is an account&apos;s id, as &quot;accounts&quot; shows it, or its email when only one account has it. Its session is opened on its NAS, and the Docs app starts with it the next time it opens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out of the active account and forget it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends the session of the active account on its NAS and removes the account from this computer. Another account, when there is one, becomes the active one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the places you can browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own NAS space and the household folders shared with you, with the path that each one starts at.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the folders and files inside PATH, sorted as the Docs app sorts them: folders first, then by name, kind, date or size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH [TARGET]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download a file or a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves what is at PATH on this computer. TARGET is the name to save it as, or an existing folder to save it into; without TARGET it goes into the current folder under its own name.
A file is written as it arrives, under a temporary name beside the target that takes the real name only once it is complete, so a failed download never leaves half a file and never spoils an existing one. A folder is saved with everything inside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE... FOLDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload files into a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends each FILE into FOLDER, one after another, in chunks of 8 MiB; when the NAS holds a different part of a file than expected, the upload goes on from where the NAS stands. A FILE that is a folder is uploaded with everything inside it, and the folders it needs are created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creates the folder PATH inside a folder that already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename a file or a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gives what is at PATH the new NAME, in the same folder. A name has no slashes and does not start with a dot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH... FOLDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move files or folders into a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves each PATH into FOLDER and prints where each one is now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy files or folders into a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies each PATH into FOLDER and prints the path of each copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete files or folders (into the NAS recycle bin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends each PATH to the NAS recycle bin and prints the number that undoes it with &quot;undo&quot;. The NAS keeps them in its recycle bin for a few more days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUMBER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo a deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts back what the change with that number took away, as &quot;rm&quot; printed it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --json the result is written as JSON.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing arguments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many arguments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>docs-cli [--json] COMMAND [ARGUMENTS]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The documents on your NAS from the command line, with the accounts of the Docs app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files and folders:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write listings and results as JSON, for programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help, or a command&apos;s: docs-cli COMMAND --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed on this computer (a file, the secure storage, an odd answer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrong command line; nothing was sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not signed in, or the session ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the NAS could not be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the NAS refused (password, permission, no such file…)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrdenBajar</name>
    <message>
        <source>There is no folder %1 on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a file; a folder can&apos;t be saved there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder; a file can&apos;t be saved over it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1 on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1 on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 (%n file(s))</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrdenSubir</name>
    <message>
        <source>There is no file or folder %1 on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NAS didn&apos;t take it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out %1: a name that starts with a dot can&apos;t be stored on the NAS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 didn&apos;t upload: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrdenesArchivos</name>
    <message>
        <source>household folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAS space of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your NAS space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KIND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No places yet: ask whoever manages the household to share a folder with you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the new folder by its whole path, like /Familia/Recetas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) deleted. Undo with: docs-cli undo %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) deleted.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a change number; &quot;rm&quot; prints the number to give.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change %1 undone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrdenesCuenta</name>
    <message>
        <source>No account is called %1. The accounts are listed by: docs-cli accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one account signs in as %1: name it by its id (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That address isn&apos;t valid. Example: 192.168.1.20:8090</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NAS doesn&apos;t respond at that address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This NAS has no account yet: create the first one in the Docs app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No password was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed in to %1 as %2. Account %3 is now the active one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PERSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No account is signed in on this computer. Sign in with: docs-cli login ADDRESS EMAIL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account %1 (%2 on %3) is now the active one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed out of %1 on %2; the account is gone from this computer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
