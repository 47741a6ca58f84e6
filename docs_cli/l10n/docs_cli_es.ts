<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
    <context>
        <name>Argumentos</name>
        <message>
            <source>Unknown option: %1</source>
            <translation>Opción desconocida: %1</translation>
        </message>
        <message>
            <source>A command comes first, before "--".</source>
            <translation>Primero va una orden, antes de "--".</translation>
        </message>
        <message>
            <source>The option %1 needs a value.</source>
            <translation>La opción %1 necesita un valor.</translation>
        </message>
        <message>
            <source>The option %1 takes no value.</source>
            <translation>La opción %1 no lleva valor.</translation>
        </message>
    </context>
    <context>
        <name>BarraDeAvance</name>
        <message>
            <source>%1 / %2</source>
            <translation>%1 / %2</translation>
        </message>
        <message>
            <source>%1/s</source>
            <translation>%1/s</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>faltan %1</translation>
        </message>
    </context>
    <context>
        <name>DocsCli</name>
        <message>
            <source>See: docs-cli --help</source>
            <translation>Mirá: docs-cli --help</translation>
        </message>
        <message>
            <source>There is no command %1. The commands are listed by: docs-cli --help</source>
            <translation>No hay ninguna orden %1. Las órdenes se listan con: docs-cli --help</translation>
        </message>
        <message>
            <source>Interrupted.</source>
            <translation>Interrumpido.</translation>
        </message>
    </context>
    <context>
        <name>Fallo</name>
        <message>
            <source>Not signed in. Sign in with: docs-cli login ADDRESS EMAIL</source>
            <translation>No entraste con ninguna cuenta. Entrá con: docs-cli login DIRECCIÓN CORREO</translation>
        </message>
        <message>
            <source>Another NAS answers at the address of %1. If the NAS was replaced, sign in again with: docs-cli login %2 %3</source>
            <translation>En la dirección de %1 contesta otro NAS. Si cambiaron el NAS, entrá de nuevo con: docs-cli login %2 %3</translation>
        </message>
        <message>
            <source>Sign in again with: docs-cli login %1 %2</source>
            <translation>Entrá de nuevo con: docs-cli login %1 %2</translation>
        </message>
        <message>
            <source>The session ended. Sign in again with: docs-cli login ADDRESS EMAIL</source>
            <translation>La sesión terminó. Entrá de nuevo con: docs-cli login DIRECCIÓN CORREO</translation>
        </message>
        <message>
            <source>Couldn't use this computer's secure storage, where the accounts are kept. Check that the keyring is unlocked.</source>
            <translation>No se pudo usar el almacén seguro de esta computadora, donde se guardan las cuentas. Fijate que el llavero esté desbloqueado.</translation>
        </message>
    </context>
    <context>
        <name>Orden</name>
        <message>
            <source>ADDRESS EMAIL</source>
            <translation>DIRECCIÓN CORREO</translation>
        </message>
        <message>
            <source>Sign in to a NAS and make that account the active one</source>
            <translation>Entrar a un NAS y dejar esa cuenta como la activa</translation>
        </message>
        <message>
            <source>Signs in to the Docs server at ADDRESS as EMAIL. ADDRESS is what you would type in the app: a name or an IP address (port 8091 is tried first) or a whole http or https address.
The password is asked for on the terminal, without showing it, or read from the first line of the standard input when that is not a terminal. It is never taken from the command line or the environment.
The account is kept in this computer's secure storage, the same one the Docs app uses: each of them sees the accounts the other signed in.</source>
            <translation>Entra al servidor de Docs en DIRECCIÓN como CORREO. DIRECCIÓN es lo que escribirías en la app: un nombre o una dirección IP (primero se prueba el puerto 8091) o una dirección http o https completa.
La contraseña se pide en la terminal, sin mostrarla, o se lee de la primera línea de la entrada estándar cuando no es una terminal. Nunca se toma de la línea de órdenes ni del entorno.
La cuenta se guarda en el almacén seguro de esta computadora, el mismo que usa la app Docs: cada una ve las cuentas con las que entró la otra.</translation>
        </message>
        <message>
            <source>List the accounts of this computer</source>
            <translation>Listar las cuentas de esta computadora</translation>
        </message>
        <message>
            <source>Shows every account signed in on this computer, here or in the Docs app: its id, the person, the NAS and whether its session is still open. The active account is marked with *.</source>
            <translation>Muestra cada cuenta con la que se entró en esta computadora, acá o en la app Docs: su id, la persona, el NAS y si su sesión sigue abierta. La cuenta activa lleva un *.</translation>
        </message>
        <message>
            <source>ACCOUNT</source>
            <translation>CUENTA</translation>
        </message>
        <message>
            <source>Make another account the active one</source>
            <translation>Dejar otra cuenta como la activa</translation>
        </message>
        <message>
            <source>ACCOUNT is an account's id, as "accounts" shows it, or its email when only one account has it. Its session is opened on its NAS, and the Docs app starts with it the next time it opens.</source>
            <translation>CUENTA es el id de una cuenta, como lo muestra "accounts", o su correo cuando una sola cuenta lo tiene. Se abre su sesión en su NAS, y la app Docs arranca con ella la próxima vez que se abra.</translation>
        </message>
        <message>
            <source>Sign out of the active account and forget it</source>
            <translation>Cerrar la sesión de la cuenta activa y olvidarla</translation>
        </message>
        <message>
            <source>Ends the session of the active account on its NAS and removes the account from this computer. Another account, when there is one, becomes the active one.</source>
            <translation>Termina la sesión de la cuenta activa en su NAS y quita la cuenta de esta computadora. Otra cuenta, si la hay, pasa a ser la activa.</translation>
        </message>
        <message>
            <source>List the places you can browse</source>
            <translation>Listar los lugares que podés recorrer</translation>
        </message>
        <message>
            <source>Your own NAS space and the household folders shared with you, with the path that each one starts at.</source>
            <translation>Tu propio espacio en el NAS y las carpetas de la casa que compartieron con vos, con la ruta en la que empieza cada uno.</translation>
        </message>
        <message>
            <source>PATH</source>
            <translation>RUTA</translation>
        </message>
        <message>
            <source>List a folder</source>
            <translation>Listar una carpeta</translation>
        </message>
        <message>
            <source>PATH [TARGET]</source>
            <translation>RUTA [DESTINO]</translation>
        </message>
        <message>
            <source>Download a file or a folder</source>
            <translation>Descargar un archivo o una carpeta</translation>
        </message>
        <message>
            <source>Saves what is at PATH on this computer. TARGET is the name to save it as, or an existing folder to save it into; without TARGET it goes into the current folder under its own name.
A file is written as it arrives, under a temporary name beside the target that takes the real name only once it is complete, so a failed download never leaves half a file and never spoils an existing one. A folder is saved with everything inside it.</source>
            <translation>Guarda en esta computadora lo que está en RUTA. DESTINO es el nombre con el que se guarda, o una carpeta que ya existe donde guardarlo; sin DESTINO va a la carpeta actual con su propio nombre.
Un archivo se escribe a medida que llega, con un nombre provisorio al lado del destino que toma el nombre real recién cuando está completo: una descarga que falla nunca deja medio archivo ni arruina uno que ya estaba. Una carpeta se guarda con todo lo que tiene adentro.</translation>
        </message>
        <message>
            <source>FILE... FOLDER</source>
            <translation>ARCHIVO... CARPETA</translation>
        </message>
        <message>
            <source>Upload files into a folder</source>
            <translation>Subir archivos a una carpeta</translation>
        </message>
        <message>
            <source>Sends each FILE into FOLDER, one after another, in chunks of 8 MiB; when the NAS holds a different part of a file than expected, the upload goes on from where the NAS stands. A FILE that is a folder is uploaded with everything inside it, and the folders it needs are created.</source>
            <translation>Manda cada ARCHIVO a CARPETA, uno detrás de otro, en tramos de 8 MiB; cuando el NAS tiene otra parte del archivo que la esperada, la subida sigue desde donde está el NAS. Un ARCHIVO que es una carpeta se sube con todo lo que tiene adentro, y se crean las carpetas que hagan falta.</translation>
        </message>
        <message>
            <source>Create a folder</source>
            <translation>Crear una carpeta</translation>
        </message>
        <message>
            <source>Creates the folder PATH inside a folder that already exists.</source>
            <translation>Crea la carpeta RUTA dentro de una carpeta que ya existe.</translation>
        </message>
        <message>
            <source>PATH NAME</source>
            <translation>RUTA NOMBRE</translation>
        </message>
        <message>
            <source>Rename a file or a folder</source>
            <translation>Cambiar el nombre de un archivo o una carpeta</translation>
        </message>
        <message>
            <source>Gives what is at PATH the new NAME, in the same folder. A name has no slashes and does not start with a dot.</source>
            <translation>Le pone a lo que está en RUTA el nuevo NOMBRE, en la misma carpeta. Un nombre no lleva barras y no empieza con un punto.</translation>
        </message>
        <message>
            <source>PATH... FOLDER</source>
            <translation>RUTA... CARPETA</translation>
        </message>
        <message>
            <source>Move files or folders into a folder</source>
            <translation>Mover archivos o carpetas a una carpeta</translation>
        </message>
        <message>
            <source>Moves each PATH into FOLDER and prints where each one is now.</source>
            <translation>Mueve cada RUTA a CARPETA y muestra dónde quedó cada una.</translation>
        </message>
        <message>
            <source>Copy files or folders into a folder</source>
            <translation>Copiar archivos o carpetas a una carpeta</translation>
        </message>
        <message>
            <source>Copies each PATH into FOLDER and prints the path of each copy.</source>
            <translation>Copia cada RUTA a CARPETA y muestra la ruta de cada copia.</translation>
        </message>
        <message>
            <source>PATH...</source>
            <translation>RUTA...</translation>
        </message>
        <message>
            <source>Delete files or folders (into the NAS recycle bin)</source>
            <translation>Eliminar archivos o carpetas (a la papelera del NAS)</translation>
        </message>
        <message>
            <source>Sends each PATH to the NAS recycle bin and prints the number that undoes it with "undo". The NAS keeps them in its recycle bin for a few more days.</source>
            <translation>Manda cada RUTA a la papelera del NAS y muestra el número con el que se deshace con "undo". El NAS las guarda en su papelera unos días más.</translation>
        </message>
        <message>
            <source>NUMBER</source>
            <translation>NÚMERO</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <translation>Uso: %1</translation>
        </message>
        <message>
            <source>Examples:</source>
            <translation>Ejemplos:</translation>
        </message>
        <message>
            <source>With --json the result is written as JSON.</source>
            <translation>Con --json el resultado se escribe como JSON.</translation>
        </message>
        <message>
            <source>Missing arguments.</source>
            <translation>Faltan argumentos.</translation>
        </message>
        <message>
            <source>Too many arguments.</source>
            <translation>Sobran argumentos.</translation>
        </message>
        <message>
            <source>docs-cli [--json] COMMAND [ARGUMENTS]</source>
            <translation>docs-cli [--json] ORDEN [ARGUMENTOS]</translation>
        </message>
        <message>
            <source>The documents on your NAS from the command line, with the accounts of the Docs app.</source>
            <translation>Los documentos de tu NAS desde la línea de órdenes, con las cuentas de la app Docs.</translation>
        </message>
        <message>
            <source>Accounts:</source>
            <translation>Cuentas:</translation>
        </message>
        <message>
            <source>Files and folders:</source>
            <translation>Archivos y carpetas:</translation>
        </message>
        <message>
            <source>Options:</source>
            <translation>Opciones:</translation>
        </message>
        <message>
            <source>Write listings and results as JSON, for programs</source>
            <translation>Escribir listas y resultados como JSON, para programas</translation>
        </message>
        <message>
            <source>Show this help, or a command's: docs-cli COMMAND --help</source>
            <translation>Mostrar esta ayuda, o la de una orden: docs-cli ORDEN --help</translation>
        </message>
        <message>
            <source>Show the version</source>
            <translation>Mostrar la versión</translation>
        </message>
        <message>
            <source>Exit codes:</source>
            <translation>Códigos de salida:</translation>
        </message>
        <message>
            <source>done</source>
            <translation>hecho</translation>
        </message>
        <message>
            <source>failed on this computer (a file, the secure storage, an odd answer)</source>
            <translation>falló en esta computadora (un archivo, el almacén seguro, una respuesta rara)</translation>
        </message>
        <message>
            <source>wrong command line; nothing was sent</source>
            <translation>línea de órdenes equivocada; no se mandó nada</translation>
        </message>
        <message>
            <source>not signed in, or the session ended</source>
            <translation>sin cuenta, o la sesión terminó</translation>
        </message>
        <message>
            <source>the NAS could not be reached</source>
            <translation>no se pudo llegar al NAS</translation>
        </message>
        <message>
            <source>the NAS refused (password, permission, no such file…)</source>
            <translation>el NAS se negó (contraseña, permiso, no existe…)</translation>
        </message>
        <message>
            <source>Lists the folders and files inside PATH as the Docs app sorts them: folders first, then by the order chosen in the app (name, kind, date or size).</source>
            <translation>Lista las carpetas y los archivos de RUTA como los ordena la app Docs: primero las carpetas, después según el orden elegido en la app (nombre, tipo, fecha o tamaño).</translation>
        </message>
        <message>
            <source>Undo a change</source>
            <translation>Deshacer un cambio</translation>
        </message>
        <message>
            <source>Reverts the change with that number, as the command that made the change printed it.</source>
            <translation>Deshace el cambio con ese número, tal como lo mostró la orden que hizo el cambio.</translation>
        </message>
        <message>
            <source>interrupted with Ctrl+C; nothing half-written is left</source>
            <translation>interrumpido con Ctrl+C; no queda nada escrito a medias</translation>
        </message>
        <message>
            <source>SOURCE TARGET</source>
            <translation>ORIGEN DESTINO</translation>
        </message>
        <message>
            <source>Make a NAS folder the same as a local folder, or the other way round</source>
            <translation>Dejar una carpeta del NAS igual a una local, o al revés</translation>
        </message>
        <message>
            <source>One of SOURCE and TARGET is a folder on this computer, the other a NAS folder (written nas:/PATH when it could be taken for a local path). Everything inside SOURCE goes to TARGET: a file is sent when TARGET lacks it or has it with another size or time, and folders are created as needed. A copy saved here takes the NAS file's time; a copy on the NAS is sent again only when the local file changed after it.
Uploads go through put's journal and downloads keep their part, so an interrupted sync goes on from where each file stopped. Names that can't exist on TARGET are left out and named. Nothing on TARGET is removed unless --delete is given.
Options:
  --dry-run      say what would be done, and change nothing
  --delete       also remove from TARGET what SOURCE lacks: on the NAS into its recycle bin, on this computer into the trash
  --transfers N  files sent at once (1 to 8, 2 by default)
With --json, one JSON object per line for each action, then a summary.</source>
            <translation>Uno de ORIGEN y DESTINO es una carpeta de esta computadora y el otro una carpeta del NAS (escrita nas:/RUTA cuando podría tomarse por una ruta local). Todo lo que hay en ORIGEN va a DESTINO: un archivo se manda cuando a DESTINO le falta o lo tiene con otro tamaño u otra hora, y las carpetas se crean cuando hacen falta. Una copia guardada acá toma la hora del archivo del NAS; una copia en el NAS se vuelve a mandar solo cuando el archivo local cambió después de ella.
Las subidas pasan por el diario de put y las descargas guardan su parte, así que una sincronización interrumpida sigue desde donde se cortó cada archivo. Los nombres que no pueden existir en DESTINO se dejan afuera y se nombran. No se quita nada de DESTINO salvo con --delete.
Opciones:
  --dry-run      decir lo que se haría, sin cambiar nada
  --delete       quitar también de DESTINO lo que ORIGEN no tiene: en el NAS a su papelera, en esta computadora a la papelera del sistema
  --transfers N  archivos que se mandan a la vez (de 1 a 8, 2 si no se dice)
Con --json, un objeto JSON por línea por cada acción y después un resumen.</translation>
        </message>
        <message>
            <source>The command %1 takes no option %2.</source>
            <translation>La orden %1 no lleva la opción %2.</translation>
        </message>
    </context>
    <context>
        <name>OrdenBajar</name>
        <message>
            <source>There is no folder %1 on this computer.</source>
            <translation>No hay ninguna carpeta %1 en esta computadora.</translation>
        </message>
        <message>
            <source>%1 is a file; a folder can't be saved there.</source>
            <translation>%1 es un archivo; ahí no se puede guardar una carpeta.</translation>
        </message>
        <message>
            <source>%1 is a folder; a file can't be saved over it.</source>
            <translation>%1 es una carpeta; no se puede guardar un archivo encima.</translation>
        </message>
        <message>
            <source>Couldn't write %1 on this computer.</source>
            <translation>No se pudo escribir %1 en esta computadora.</translation>
        </message>
        <message>
            <source>Couldn't create the folder %1 on this computer.</source>
            <translation>No se pudo crear la carpeta %1 en esta computadora.</translation>
        </message>
        <message numerus="yes">
            <source>Saved %1 (%n file(s))</source>
            <translation>
                <numerusform>Guardado en %1 (%n archivo)</numerusform>
                <numerusform>Guardado en %1 (%n archivos)</numerusform>
            </translation>
        </message>
        <message>
            <source>Saved %1</source>
            <translation>Guardado en %1</translation>
        </message>
        <message>
            <source>Left out %1: the NAS lists it inside %2, which would never end.</source>
            <translation>Se omitió %1: el NAS lo lista dentro de %2, y no terminaría nunca.</translation>
        </message>
        <message>
            <source>%1 is saved as %2: its name can't be used as it is on this computer.</source>
            <translation>%1 se guarda como %2: su nombre no se puede usar tal cual en este equipo.</translation>
        </message>
    </context>
    <context>
        <name>OrdenSubir</name>
        <message>
            <source>There is no file or folder %1 on this computer.</source>
            <translation>No hay ningún archivo ni carpeta %1 en esta computadora.</translation>
        </message>
        <message>
            <source>Couldn't read %1.</source>
            <translation>No se pudo leer %1.</translation>
        </message>
        <message>
            <source>The NAS didn't take it.</source>
            <translation>El NAS no lo recibió.</translation>
        </message>
        <message>
            <source>Left out %1: a name that starts with a dot can't be stored on the NAS.</source>
            <translation>Quedó afuera %1: un nombre que empieza con un punto no se puede guardar en el NAS.</translation>
        </message>
        <message>
            <source>%1 didn't upload: %2</source>
            <translation>%1 no subió: %2</translation>
        </message>
        <message>
            <source>%1: resuming at %2 MiB</source>
            <translation>%1: sigue en %2 MiB</translation>
        </message>
    </context>
    <context>
        <name>OrdenesArchivos</name>
        <message>
            <source>household folder</source>
            <translation>carpeta de la casa</translation>
        </message>
        <message>
            <source>NAS space of %1</source>
            <translation>espacio de %1 en el NAS</translation>
        </message>
        <message>
            <source>your NAS space</source>
            <translation>tu espacio en el NAS</translation>
        </message>
        <message>
            <source>PATH</source>
            <translation>RUTA</translation>
        </message>
        <message>
            <source>NAME</source>
            <translation>NOMBRE</translation>
        </message>
        <message>
            <source>KIND</source>
            <translation>TIPO</translation>
        </message>
        <message>
            <source>No places yet: ask whoever manages the household to share a folder with you.</source>
            <translation>Todavía no hay lugares: pedile a quien administra la casa que comparta una carpeta con vos.</translation>
        </message>
        <message>
            <source>Name the new folder by its whole path, like /Familia/Recetas.</source>
            <translation>Nombrá la carpeta nueva con su ruta completa, como /Familia/Recetas.</translation>
        </message>
        <message>
            <source>Created %1</source>
            <translation>Se creó %1</translation>
        </message>
        <message numerus="yes">
            <source>%n item(s) deleted. Undo with: docs-cli undo %1</source>
            <translation>
                <numerusform>%n elemento eliminado. Se deshace con: docs-cli undo %1</numerusform>
                <numerusform>%n elementos eliminados. Se deshace con: docs-cli undo %1</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n item(s) deleted.</source>
            <translation>
                <numerusform>%n elemento eliminado.</numerusform>
                <numerusform>%n elementos eliminados.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 is not a change number; "rm" prints the number to give.</source>
            <translation>%1 no es un número de cambio; "rm" muestra el número que hay que dar.</translation>
        </message>
        <message>
            <source>Change %1 undone.</source>
            <translation>Cambio %1 deshecho.</translation>
        </message>
        <message>
            <source>Undo with: docs-cli undo %1</source>
            <translation>Se deshace con: docs-cli undo %1</translation>
        </message>
    </context>
    <context>
        <name>OrdenesCuenta</name>
        <message>
            <source>No account is called %1. The accounts are listed by: docs-cli accounts</source>
            <translation>No hay ninguna cuenta %1. Las cuentas se listan con: docs-cli accounts</translation>
        </message>
        <message>
            <source>More than one account signs in as %1: name it by its id (%2).</source>
            <translation>Hay más de una cuenta que entra como %1: nombrala por su id (%2).</translation>
        </message>
        <message>
            <source>This NAS has no account yet: create the first one in the Docs app.</source>
            <translation>Este NAS todavía no tiene cuentas: creá la primera en la app Docs.</translation>
        </message>
        <message>
            <source>Password for %1: </source>
            <translation>Contraseña de %1: </translation>
        </message>
        <message>
            <source>No password was given.</source>
            <translation>No se dio ninguna contraseña.</translation>
        </message>
        <message>
            <source>Signed in to %1 as %2. Account %3 is now the active one.</source>
            <translation>Entraste a %1 como %2. La cuenta %3 es ahora la activa.</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>PERSON</source>
            <translation>PERSONA</translation>
        </message>
        <message>
            <source>NAS</source>
            <translation>NAS</translation>
        </message>
        <message>
            <source>ADDRESS</source>
            <translation>DIRECCIÓN</translation>
        </message>
        <message>
            <source>SESSION</source>
            <translation>SESIÓN</translation>
        </message>
        <message>
            <source>open</source>
            <translation>abierta</translation>
        </message>
        <message>
            <source>ended</source>
            <translation>terminada</translation>
        </message>
        <message>
            <source>No account is signed in on this computer. Sign in with: docs-cli login ADDRESS EMAIL</source>
            <translation>No se entró con ninguna cuenta en esta computadora. Entrá con: docs-cli login DIRECCIÓN CORREO</translation>
        </message>
        <message>
            <source>Account %1 (%2 on %3) is now the active one.</source>
            <translation>La cuenta %1 (%2 en %3) es ahora la activa.</translation>
        </message>
        <message>
            <source>Signed out of %1 on %2; the account is gone from this computer.</source>
            <translation>Se cerró la sesión de %1 en %2; la cuenta ya no está en esta computadora.</translation>
        </message>
    </context>
    <context>
        <name>OrdenSincronizar</name>
        <message>
            <source>--transfers takes a number from 1 to %1.</source>
            <translation>--transfers lleva un número de 1 a %1.</translation>
        </message>
        <message>
            <source>One of %1 and %2 must be a folder on this computer and the other a NAS folder; write the NAS one as nas:/PATH.</source>
            <translation>Uno de %1 y %2 tiene que ser una carpeta de esta computadora y el otro una carpeta del NAS; escribí la del NAS como nas:/RUTA.</translation>
        </message>
        <message>
            <source>There is no folder %1 on this computer.</source>
            <translation>No hay ninguna carpeta %1 en esta computadora.</translation>
        </message>
        <message>
            <source>%1 is a file; a folder can't be synced into it.</source>
            <translation>%1 es un archivo; no se puede sincronizar una carpeta ahí.</translation>
        </message>
        <message>
            <source>Couldn't create the folder %1 on this computer.</source>
            <translation>No se pudo crear la carpeta %1 en esta computadora.</translation>
        </message>
    </context>
    <context>
        <name>Sincronia</name>
        <message>
            <source>Couldn't create the folder %1 on this computer.</source>
            <translation>No se pudo crear la carpeta %1 en esta computadora.</translation>
        </message>
        <message>
            <source>the NAS stores no names that start with a dot</source>
            <translation>el NAS no guarda nombres que empiezan con punto</translation>
        </message>
        <message>
            <source>its name is too long for the NAS</source>
            <translation>su nombre es demasiado largo para el NAS</translation>
        </message>
        <message>
            <source>its name is too long for this computer</source>
            <translation>su nombre es demasiado largo para esta computadora</translation>
        </message>
        <message>
            <source>another entry of its folder would take the same place on this disk (the same name, or one that differs only in case where the disk takes both as one)</source>
            <translation>otra entrada de su carpeta ocuparía el mismo lugar en este disco (el mismo nombre, o uno que difiere solo en mayúsculas donde el disco los toma como uno solo)</translation>
        </message>
        <message>
            <source>the NAS lists %1 inside %2, where it is not</source>
            <translation>el NAS lista %1 dentro de %2, donde no está</translation>
        </message>
        <message>
            <source>it is a link to a folder, which is not followed</source>
            <translation>es un enlace a una carpeta, que no se sigue</translation>
        </message>
        <message>
            <source>it is a file on one side and a folder on the other; --delete replaces it</source>
            <translation>es un archivo de un lado y una carpeta del otro; --delete lo reemplaza</translation>
        </message>
        <message>
            <source>its name can't be used on the NAS</source>
            <translation>su nombre no se puede usar en el NAS</translation>
        </message>
        <message>
            <source>its name can't be used on this computer</source>
            <translation>su nombre no se puede usar en esta computadora</translation>
        </message>
        <message numerus="yes">
            <source>%1/%n file(s)</source>
            <translation>
                <numerusform>%1/%n archivo</numerusform>
                <numerusform>%1/%n archivos</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) sent</source>
            <translation>
                <numerusform>%n archivo mandado</numerusform>
                <numerusform>%n archivos mandados</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n folder(s) created</source>
            <translation>
                <numerusform>%n carpeta creada</numerusform>
                <numerusform>%n carpetas creadas</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n deleted</source>
            <translation>
                <numerusform>%n eliminado</numerusform>
                <numerusform>%n eliminados</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n already the same</source>
            <translation>
                <numerusform>%n ya igual</numerusform>
                <numerusform>%n ya iguales</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Not synced (%n):</source>
            <translation>
                <numerusform>Sin sincronizar (%n):</numerusform>
                <numerusform>Sin sincronizar (%n):</numerusform>
            </translation>
        </message>
        <message>
            <source>Dry run, nothing was changed. It would be: %1.</source>
            <translation>Ensayo, no se cambió nada. Sería: %1.</translation>
        </message>
        <message>
            <source>Done in %1 s: %2.</source>
            <translation>Hecho en %1 s: %2.</translation>
        </message>
        <message>
            <source>would create folder %1</source>
            <translation>se crearía la carpeta %1</translation>
        </message>
        <message>
            <source>created folder %1</source>
            <translation>carpeta creada %1</translation>
        </message>
        <message>
            <source>would delete %1</source>
            <translation>se eliminaría %1</translation>
        </message>
        <message>
            <source>deleted %1 (into the NAS recycle bin)</source>
            <translation>eliminado %1 (a la papelera del NAS)</translation>
        </message>
        <message>
            <source>Couldn't move %1 to the trash; it was left as it is.</source>
            <translation>No se pudo mandar %1 a la papelera; quedó como estaba.</translation>
        </message>
        <message>
            <source>moved %1 to the trash</source>
            <translation>%1 a la papelera</translation>
        </message>
        <message>
            <source>would upload %1</source>
            <translation>se subiría %1</translation>
        </message>
        <message>
            <source>would download %1</source>
            <translation>se bajaría %1</translation>
        </message>
        <message>
            <source>It changed while it was sent; it goes again on the next run.</source>
            <translation>Cambió mientras se mandaba; va de nuevo la próxima vez.</translation>
        </message>
        <message>
            <source>uploaded %1</source>
            <translation>subido %1</translation>
        </message>
        <message>
            <source>%1: resuming at %2 MiB</source>
            <translation>%1: sigue desde %2 MiB</translation>
        </message>
        <message>
            <source>Couldn't write %1 on this computer.</source>
            <translation>No se pudo escribir %1 en esta computadora.</translation>
        </message>
        <message>
            <source>downloaded %1</source>
            <translation>bajado %1</translation>
        </message>
        <message>
            <source>Left out %1: %2.</source>
            <translation>Quedó afuera %1: %2.</translation>
        </message>
        <message>
            <source>%1 didn't sync: %2</source>
            <translation>%1 no se sincronizó: %2</translation>
        </message>
    </context>
</TS>
