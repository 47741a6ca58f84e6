<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
    <context>
        <name>Acciones</name>
        <message numerus="yes">
            <source>%n items deleted</source>
            <translation>
                <numerusform>%n elemento eliminado</numerusform>
                <numerusform>%n elementos eliminados</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n items copied</source>
            <translation>
                <numerusform>%n elemento copiado</numerusform>
                <numerusform>%n elementos copiados</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n items moved</source>
            <translation>
                <numerusform>%n elemento movido</numerusform>
                <numerusform>%n elementos movidos</numerusform>
            </translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Cambiar nombre</translation>
        </message>
        <message>
            <source>Renamed</source>
            <translation>Nombre cambiado</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Crear</translation>
        </message>
        <message>
            <source>untitled folder</source>
            <translation>carpeta sin nombre</translation>
        </message>
        <message>
            <source>New Folder</source>
            <translation>Carpeta nueva</translation>
        </message>
        <message>
            <source>Folder “%1” created</source>
            <translation>Carpeta «%1» creada</translation>
        </message>
        <message>
            <source>Delete “%1”?</source>
            <translation>¿Eliminar «%1»?</translation>
        </message>
        <message numerus="yes">
            <source>Delete %n items?</source>
            <translation>
                <numerusform>¿Eliminar %n elemento?</numerusform>
                <numerusform>¿Eliminar %n elementos?</numerusform>
            </translation>
        </message>
        <message>
            <source>That name won't work: no slashes, and it can't start with a dot.</source>
            <translation>Ese nombre no sirve: sin barras y sin empezar con un punto.</translation>
        </message>
        <message>
            <source>Copy to…</source>
            <translation>Copiar a…</translation>
        </message>
        <message>
            <source>Move to…</source>
            <translation>Mover a…</translation>
        </message>
        <message>
            <source>Copy Here</source>
            <translation>Copiar acá</translation>
        </message>
        <message>
            <source>Move Here</source>
            <translation>Mover acá</translation>
        </message>
        <message>
            <source>%1’s NAS space</source>
            <translation>Espacio del NAS de %1</translation>
        </message>
        <message>
            <source>Your NAS Space</source>
            <translation>Tu espacio del NAS</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Compartir</translation>
        </message>
        <message>
            <source>Open in another app</source>
            <translation>Abrir con otra app</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Descargar</translation>
        </message>
        <message>
            <source>Move</source>
            <translation>Mover</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
    </context>
    <context>
        <name>AccionesDeRecientes</name>
        <message>
            <source>Remove from Recents</source>
            <translation>Quitar de Recientes</translation>
        </message>
    </context>
    <context>
        <name>AvanceDeSubidas</name>
        <message>
            <source>Try Again</source>
            <translation>Reintentar</translation>
        </message>
    </context>
    <context>
        <name>Aviso</name>
        <message>
            <source>Undo</source>
            <translation>Deshacer</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>AvisoDeDescarga</name>
        <message>
            <source>Downloading “%1” — %2%</source>
            <translation>Descargando «%1»: %2 %</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>BarraDeSeleccion</name>
        <message>
            <source>Share</source>
            <translation>Compartir</translation>
        </message>
        <message>
            <source>Move</source>
            <translation>Mover</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
    </context>
    <context>
        <name>BarraLateral</name>
        <message>
            <source>Recents</source>
            <translation>Recientes</translation>
        </message>
        <message>
            <source>Yours</source>
            <translation>Tuyos</translation>
        </message>
        <message>
            <source>Household</source>
            <translation>De la casa</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
    </context>
    <context>
        <name>BotonAgregar</name>
        <message>
            <source>Add</source>
            <translation>Agregar</translation>
        </message>
        <message>
            <source>New Folder</source>
            <translation>Carpeta nueva</translation>
        </message>
        <message>
            <source>Upload Files</source>
            <translation>Subir archivos</translation>
        </message>
    </context>
    <context>
        <name>BotonVista</name>
        <message>
            <source>View and sort</source>
            <translation>Vista y orden</translation>
        </message>
        <message>
            <source>Icons</source>
            <translation>Íconos</translation>
        </message>
        <message>
            <source>List</source>
            <translation>Lista</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Kind</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Tamaño</translation>
        </message>
    </context>
    <context>
        <name>CarpetasDelNas</name>
        <message>
            <source>Add Folder</source>
            <translation>Agregar carpeta</translation>
        </message>
        <message>
            <source>NAS</source>
            <translation>NAS</translation>
        </message>
    </context>
    <context>
        <name>Casa</name>
        <message>
            <source>Recents</source>
            <translation>Recientes</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Explorar</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
    </context>
    <context>
        <name>ConexionDeEspacio</name>
        <message>
            <source>Fill in both fields</source>
            <translation>Completá los dos campos</translation>
        </message>
    </context>
    <context>
        <name>CuadroDeNombre</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>CuadroElegirDestino</name>
        <message>
            <source>Back</source>
            <translation>Volver</translation>
        </message>
        <message>
            <source>That didn't work. Try again in a moment.</source>
            <translation>No se pudo. Probá de nuevo en un rato.</translation>
        </message>
        <message>
            <source>No folders inside.</source>
            <translation>No hay carpetas adentro.</translation>
        </message>
        <message>
            <source>You can't save in this folder.</source>
            <translation>En esta carpeta no podés guardar.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>CuadroEliminar</name>
        <message>
            <source>It goes to the NAS recycle bin. You can undo it right away, and the NAS keeps it for a few more days.</source>
            <translation>Va a la papelera del NAS. Podés deshacerlo enseguida, y el NAS lo guarda unos días más.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>CuerpoDeCarpeta</name>
        <message>
            <source>This folder is empty</source>
            <translation>Esta carpeta está vacía</translation>
        </message>
    </context>
    <context>
        <name>EspacioPropio</name>
        <message>
            <source>Not connected</source>
            <translation>Sin conectar</translation>
        </message>
        <message>
            <source>Your NAS space is connected</source>
            <translation>Tu espacio del NAS quedó conectado</translation>
        </message>
    </context>
    <context>
        <name>EstadoAvanceDeSubidas</name>
        <message numerus="yes">
            <source>%n file(s) didn't upload</source>
            <translation>
                <numerusform>%n archivo no subió</numerusform>
                <numerusform>%n archivos no subieron</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Uploading %n file(s)…</source>
            <translation>
                <numerusform>Subiendo %n archivo…</numerusform>
                <numerusform>Subiendo %n archivos…</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>EstadoCarpeta</name>
        <message>
            <source>Select items</source>
            <translation>Elegí archivos</translation>
        </message>
        <message numerus="yes">
            <source>%n selected</source>
            <translation>
                <numerusform>%n elegido</numerusform>
                <numerusform>%n elegidos</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>EstadoDeCarpetaDeLaCasa</name>
        <message>
            <source>%1 · Not on the NAS: it was moved or deleted</source>
            <translation>%1 · No está en el NAS: la movieron o la eliminaron</translation>
        </message>
        <message>
            <source>Renamed</source>
            <translation>Nombre cambiado</translation>
        </message>
        <message>
            <source>“%1” was removed from Docs</source>
            <translation>«%1» ya no está en Docs</translation>
        </message>
    </context>
    <context>
        <name>EstadoDePersona</name>
        <message>
            <source>Not connected</source>
            <translation>Sin conectar</translation>
        </message>
        <message>
            <source>%1 connects it in Settings with their NAS user.</source>
            <translation>Lo conecta %1 desde Ajustes, con su usuario del NAS.</translation>
        </message>
        <message>
            <source>%1 was removed from Docs</source>
            <translation>%1 ya no está en Docs</translation>
        </message>
    </context>
    <context>
        <name>FilaTuEspacio</name>
        <message>
            <source>Your NAS Space</source>
            <translation>Tu espacio del NAS</translation>
        </message>
        <message>
            <source>It's your NAS user's folder. It shows at the top of Browse.</source>
            <translation>Es la carpeta de tu usuario del NAS. Aparece en Explorar, arriba de todo.</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Desconectar</translation>
        </message>
        <message>
            <source>It stops showing in Docs. Nothing is deleted from the NAS; to get it back, connect it again.</source>
            <translation>Deja de verse en Docs. En el NAS no se elimina nada; para volver, lo conectás de nuevo.</translation>
        </message>
    </context>
    <context>
        <name>FilasDeSubidas</name>
        <message>
            <source>Stopped when Docs closed. Try Again goes on from where it was.</source>
            <translation>Se detuvo al cerrar Docs. Reintentar sigue desde donde quedó.</translation>
        </message>
    </context>
    <context>
        <name>HojaConectarEspacio</name>
        <message>
            <source>Connect Your NAS Space</source>
            <translation>Conectar tu espacio del NAS</translation>
        </message>
        <message>
            <source>Enter the username and password you use for the NAS. Docs shows them to the NAS to know the folder is yours, and doesn't keep them.</source>
            <translation>Escribí el usuario y la contraseña con los que entrás al NAS. Docs se los muestra al NAS para saber que la carpeta es tuya y no los guarda.</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Conectar</translation>
        </message>
        <message>
            <source>NAS username</source>
            <translation>Usuario del NAS</translation>
        </message>
        <message>
            <source>NAS password</source>
            <translation>Contraseña del NAS</translation>
        </message>
    </context>
    <context>
        <name>HojaNombre</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>HojaPersonaNueva</name>
        <message>
            <source>Add Person</source>
            <translation>Agregar persona</translation>
        </message>
        <message>
            <source>To sign in to Docs. It doesn't create a NAS user.</source>
            <translation>Para entrar a Docs. No crea un usuario en el NAS.</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Agregar</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Correo</translation>
        </message>
        <message>
            <source>Initial password</source>
            <translation>Contraseña inicial</translation>
        </message>
        <message>
            <source>At least 8 characters</source>
            <translation>Al menos 8 letras o números</translation>
        </message>
        <message>
            <source>Role</source>
            <translation>Rol</translation>
        </message>
    </context>
    <context>
        <name>ListaDeCarpetasDeLaCasa</name>
        <message>
            <source>Add NAS folders so the people you choose can see them. Nothing moves on the NAS.</source>
            <translation>Agregá carpetas del NAS para que las vean las personas que elijas. En el NAS no se mueve nada.</translation>
        </message>
        <message>
            <source>There are no household folders yet.</source>
            <translation>Todavía no hay carpetas de la casa.</translation>
        </message>
        <message>
            <source>Folder “%1” added</source>
            <translation>Carpeta «%1» agregada</translation>
        </message>
    </context>
    <context>
        <name>ListaDeSubidas</name>
        <message>
            <source>Remove from List</source>
            <translation>Quitar de la lista</translation>
        </message>
        <message>
            <source>Nothing uploaded yet</source>
            <translation>Nada subido todavía</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>Reintentar</translation>
        </message>
        <message>
            <source>Clear List</source>
            <translation>Borrar la lista</translation>
        </message>
    </context>
    <context>
        <name>NombreDeLugar</name>
        <message>
            <source>%1’s NAS space</source>
            <extracomment>%1 is the person whose NAS space it is.</extracomment>
            <translation>Espacio del NAS de %1</translation>
        </message>
        <message>
            <source>Your NAS Space</source>
            <translation>Tu espacio del NAS</translation>
        </message>
    </context>
    <context>
        <name>NuevaPersona</name>
        <message>
            <source>That email isn't valid</source>
            <translation>Ese correo no sirve</translation>
        </message>
        <message>
            <source>At least 8 characters</source>
            <translation>Al menos 8 letras o números</translation>
        </message>
        <message>
            <source>That didn't work. Try again in a moment.</source>
            <translation>No se pudo. Probá de nuevo en un rato.</translation>
        </message>
    </context>
    <context>
        <name>PaginaMedios</name>
        <message>
            <source>Pause</source>
            <translation>Pausar</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Reproducir</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Posición</translation>
        </message>
    </context>
    <context>
        <name>PaginaPdf</name>
        <message>
            <source>First page.</source>
            <translation>Primera hoja.</translation>
        </message>
        <message>
            <source>View all</source>
            <translation>Ver entero</translation>
        </message>
    </context>
    <context>
        <name>PantallaAjustes</name>
        <message>
            <source>Account</source>
            <translation>Cuenta</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>Cerrar sesión</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Administration</source>
            <translation>Administración</translation>
        </message>
        <message>
            <source>People</source>
            <translation>Personas</translation>
        </message>
        <message>
            <source>Household Folders</source>
            <translation>Carpetas de la casa</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Apariencia</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automático</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Claro</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Oscuro</translation>
        </message>
        <message>
            <source>Uploads</source>
            <translation>Subidas</translation>
        </message>
        <message>
            <source>Docs by Ondrel</source>
            <translation>Docs by Ondrel</translation>
        </message>
        <message>
            <source>Your files, at home.</source>
            <translation>Tus archivos, en tu casa.</translation>
        </message>
    </context>
    <context>
        <name>PantallaCarpeta</name>
        <message>
            <source>Done</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Seleccionar</translation>
        </message>
    </context>
    <context>
        <name>PantallaCarpetaDeLaCasa</name>
        <message>
            <source>Location on the NAS</source>
            <translation>Ubicación en el NAS</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Cambiar nombre</translation>
        </message>
        <message>
            <source>This is how it shows in Docs; it doesn't change on the NAS</source>
            <translation>Se ve así en Docs; en el NAS no cambia</translation>
        </message>
        <message>
            <source>Who sees it</source>
            <translation>Quién la ve</translation>
        </message>
        <message>
            <source>Whole household</source>
            <translation>Toda la casa</translation>
        </message>
        <message>
            <source>Everyone in Docs sees it, including people you add later.</source>
            <translation>La ven todas las personas de Docs, también las que agregues después.</translation>
        </message>
        <message>
            <source>Remove from Docs</source>
            <translation>Quitar de Docs</translation>
        </message>
        <message>
            <source>Remove “%1” from Docs?</source>
            <translation>¿Quitar «%1» de Docs?</translation>
        </message>
        <message>
            <source>Nothing is deleted from the NAS: the folder and its files stay where they are. It just stops showing in Docs.</source>
            <translation>En el NAS no se elimina nada: la carpeta y sus archivos quedan donde están. Solo deja de verse en Docs.</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Quitar</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
    </context>
    <context>
        <name>PantallaCarpetasDeLaCasa</name>
        <message>
            <source>Household Folders</source>
            <translation>Carpetas de la casa</translation>
        </message>
        <message>
            <source>Add Folder</source>
            <translation>Agregar carpeta</translation>
        </message>
    </context>
    <context>
        <name>PantallaElegirCarpetaDelNas</name>
        <message>
            <source>No folders inside.</source>
            <translation>No hay carpetas adentro.</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Agregar</translation>
        </message>
        <message>
            <source>Add NAS folders so the people you choose can see them. Nothing moves on the NAS.</source>
            <translation>Agregá carpetas del NAS para que las vean las personas que elijas. En el NAS no se mueve nada.</translation>
        </message>
    </context>
    <context>
        <name>PantallaExplorar</name>
        <message>
            <source>Browse</source>
            <translation>Explorar</translation>
        </message>
        <message>
            <source>You don't have any NAS folders yet. Connect your NAS space in Settings, or ask whoever manages Docs to give you a household folder.</source>
            <translation>Todavía no tenés carpetas del NAS. Conectá tu espacio del NAS desde Ajustes, o pedile a quien administra Docs que te dé una carpeta de la casa.</translation>
        </message>
        <message>
            <source>Yours</source>
            <translation>Tuyos</translation>
        </message>
        <message>
            <source>Household</source>
            <translation>De la casa</translation>
        </message>
    </context>
    <context>
        <name>PantallaPersona</name>
        <message>
            <source>Role</source>
            <translation>Rol</translation>
        </message>
        <message>
            <source>Another administrator can change your own role.</source>
            <translation>Tu propio rol lo cambia otra persona que administre.</translation>
        </message>
        <message>
            <source>Household folders they see</source>
            <translation>Carpetas de la casa que ve</translation>
        </message>
        <message>
            <source>There are no household folders yet.</source>
            <translation>Todavía no hay carpetas de la casa.</translation>
        </message>
        <message>
            <source>They'll see the ones you check. Folders for the whole household are already visible.</source>
            <translation>Las que marques las va a ver. Las de toda la casa ya las ve.</translation>
        </message>
        <message>
            <source>NAS space</source>
            <translation>Espacio del NAS</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Desconectar</translation>
        </message>
        <message>
            <source>Disconnect %1’s NAS space?</source>
            <translation>¿Desconectar el espacio del NAS de %1?</translation>
        </message>
        <message>
            <source>It stops showing in Docs. Nothing is deleted from the NAS, and it can be connected again.</source>
            <translation>Deja de verse en Docs. En el NAS no se elimina nada, y se puede conectar de nuevo.</translation>
        </message>
        <message>
            <source>Delete Person</source>
            <translation>Eliminar persona</translation>
        </message>
        <message>
            <source>Delete %1?</source>
            <translation>¿Eliminar a %1?</translation>
        </message>
        <message>
            <source>They won't be able to sign in to Docs anymore. Nothing is deleted from the NAS: their files stay where they are.</source>
            <translation>Ya no va a poder entrar a Docs. En el NAS no se elimina nada: sus archivos quedan donde están.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
    </context>
    <context>
        <name>PantallaPersonas</name>
        <message>
            <source>People</source>
            <translation>Personas</translation>
        </message>
        <message>
            <source>Add Person</source>
            <translation>Agregar persona</translation>
        </message>
        <message>
            <source>Each person signs in to Docs with their email and password. Docs doesn't create NAS users.</source>
            <translation>Cada persona entra a Docs con su correo y su contraseña. Docs no crea usuarios en el NAS.</translation>
        </message>
    </context>
    <context>
        <name>PantallaRecientes</name>
        <message>
            <source>Recents</source>
            <translation>Recientes</translation>
        </message>
        <message>
            <source>Files you open in Docs show up here.</source>
            <translation>Lo que abras en Docs aparece acá.</translation>
        </message>
    </context>
    <context>
        <name>PantallaVistaPrevia</name>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Compartir</translation>
        </message>
        <message>
            <source>Open in another app</source>
            <translation>Abrir con otra app</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Descargar</translation>
        </message>
    </context>
    <context>
        <name>Preguntar</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>ReglasDeCarpetas</name>
        <message>
            <source>Whole household</source>
            <translation>Toda la casa</translation>
        </message>
        <message>
            <source>Nobody sees it</source>
            <translation>No la ve nadie</translation>
        </message>
        <message>
            <source>1 person sees it</source>
            <translation>La ve 1 persona</translation>
        </message>
        <message>
            <source>%1 people see it</source>
            <translation>La ven %1 personas</translation>
        </message>
        <message>
            <source>Not on the NAS: it was moved or deleted</source>
            <translation>No está en el NAS: la movieron o la eliminaron</translation>
        </message>
        <message>
            <source>Already a household folder</source>
            <translation>Ya es de la casa</translation>
        </message>
        <message>
            <source>Inside a household folder</source>
            <translation>Queda adentro de una carpeta de la casa</translation>
        </message>
        <message>
            <source>Personal: belongs to someone's NAS user</source>
            <translation>Personal: es del usuario de alguien en el NAS</translation>
        </message>
        <message>
            <source>The NAS personal folders</source>
            <translation>Las carpetas personales del NAS</translation>
        </message>
        <message>
            <source>Has a household folder inside</source>
            <translation>Tiene adentro una carpeta de la casa</translation>
        </message>
        <message>
            <source>It overlaps a household folder that's already there.</source>
            <translation>Se pisa con una carpeta de la casa que ya está.</translation>
        </message>
        <message>
            <source>NAS system folder</source>
            <translation>Carpeta del sistema del NAS</translation>
        </message>
        <message>
            <source>Has personal folders inside</source>
            <translation>Tiene adentro carpetas personales</translation>
        </message>
        <message>
            <source>Can't be added</source>
            <translation>No se puede agregar</translation>
        </message>
    </context>
    <context>
        <name>ReglasDePersonas</name>
        <message>
            <source>Administrator</source>
            <translation>Administrador</translation>
        </message>
        <message>
            <source>Guest</source>
            <translation>Invitado</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Estándar</translation>
        </message>
        <message>
            <source>Besides their own files, adds people and household folders.</source>
            <translation>Además de lo suyo, agrega personas y carpetas de la casa.</translation>
        </message>
        <message>
            <source>Only sees the household folders you give them. Can't connect a NAS space.</source>
            <translation>Solo ve las carpetas de la casa que le des. No conecta un espacio del NAS.</translation>
        </message>
        <message>
            <source>Sees their NAS space and the household folders you give them.</source>
            <translation>Ve su espacio del NAS y las carpetas de la casa que le des.</translation>
        </message>
        <message>
            <source> (you)</source>
            <translation> (vos)</translation>
        </message>
        <message>
            <source>Connected: %1</source>
            <translation>Conectado: %1</translation>
        </message>
    </context>
    <context>
        <name>SinVista</name>
        <message>
            <source>Can't preview this here.</source>
            <translation>No se puede ver acá.</translation>
        </message>
        <message>
            <source>Open in another app</source>
            <translation>Abrir con otra app</translation>
        </message>
    </context>
    <context>
        <name>TextoDeError</name>
        <message>
            <source>You can't change this: it belongs to someone else or to the household.</source>
            <translation>No podés cambiar esto: es de otra persona o de la casa.</translation>
        </message>
        <message>
            <source>It's no longer there: someone moved or deleted it.</source>
            <translation>Ya no está: alguien lo movió o lo eliminó.</translation>
        </message>
        <message>
            <source>Something with that name already exists.</source>
            <translation>Ya hay algo con ese nombre.</translation>
        </message>
        <message>
            <source>That folder is on another NAS drive and can’t be moved there. Copy it instead.</source>
            <translation>Esa carpeta está en otro disco del NAS: no se puede mover ahí. Copiala.</translation>
        </message>
        <message>
            <source>It doesn’t fit on the NAS: it’s out of space or your account reached its limit.</source>
            <translation>No entra en el NAS: no queda lugar o tu cuenta llegó a su límite.</translation>
        </message>
        <message>
            <source>That name won't work: no slashes, and it can't start with a dot.</source>
            <translation>Ese nombre no sirve: sin barras y sin empezar con un punto.</translation>
        </message>
        <message>
            <source>That didn't work. Try again in a moment.</source>
            <translation>No se pudo. Probá de nuevo en un rato.</translation>
        </message>
    </context>
    <context>
        <name>TextoDeErrorDeCasa</name>
        <message>
            <source>Can't reach the NAS. Try again in a while.</source>
            <translation>No hay conexión con el NAS. Probá de nuevo en un rato.</translation>
        </message>
        <message>
            <source>Docs needs someone to manage it: first make someone else an administrator.</source>
            <translation>Docs necesita a alguien que administre: primero hacé administrador a otra persona.</translation>
        </message>
        <message>
            <source>Someone already uses that email</source>
            <translation>Ya hay una persona con ese correo</translation>
        </message>
        <message>
            <source>Wait for the change in progress</source>
            <translation>Esperá a que termine el cambio en curso</translation>
        </message>
        <message>
            <source>That email isn't valid</source>
            <translation>Ese correo no sirve</translation>
        </message>
        <message>
            <source>At least 8 characters</source>
            <translation>Al menos 8 letras o números</translation>
        </message>
        <message>
            <source>It overlaps a household folder that's already there.</source>
            <translation>Se pisa con una carpeta de la casa que ya está.</translation>
        </message>
        <message>
            <source>It's part of someone's space: it can't be added to the household.</source>
            <translation>Es parte del espacio de alguien: no se puede agregar a la casa.</translation>
        </message>
        <message>
            <source>The NAS doesn't recognize that username and password</source>
            <translation>El NAS no reconoce ese usuario con esa contraseña</translation>
        </message>
        <message>
            <source>That user has no personal folder on the NAS. Turn on user home folders on the NAS and try again.</source>
            <translation>Ese usuario no tiene carpeta personal en el NAS. Activá las carpetas personales de los usuarios en el NAS y probá de nuevo.</translation>
        </message>
        <message>
            <source>That folder already belongs to someone else in Docs</source>
            <translation>Esa carpeta ya es de otra persona de Docs</translation>
        </message>
        <message>
            <source>The NAS has two folders that could be yours. Ask whoever manages the NAS to keep just one.</source>
            <translation>En el NAS hay dos carpetas que podrían ser la tuya. Pedile a quien administra el NAS que deje una sola.</translation>
        </message>
        <message>
            <source>That folder belongs to the NAS system and can't be added.</source>
            <translation>Esa carpeta es del sistema del NAS y no se puede sumar.</translation>
        </message>
        <message>
            <source>Couldn't connect to the NAS. Check that file sharing (SMB) is turned on.</source>
            <translation>No se pudo conectar con el NAS. Fijate que tenga activado el uso compartido de archivos (SMB).</translation>
        </message>
        <message>
            <source>Too many attempts. Wait a few minutes and try again.</source>
            <translation>Demasiados intentos. Esperá unos minutos y probá de nuevo.</translation>
        </message>
        <message>
            <source>It's no longer there: someone moved or deleted it.</source>
            <translation>Ya no está: alguien lo movió o lo eliminó.</translation>
        </message>
        <message>
            <source>You can't change this: it belongs to someone else or to the household.</source>
            <translation>No podés cambiar esto: es de otra persona o de la casa.</translation>
        </message>
        <message>
            <source>That didn't work. Try again in a moment.</source>
            <translation>No se pudo. Probá de nuevo en un rato.</translation>
        </message>
    </context>
    <context>
        <name>ZonaDeSoltar</name>
        <message>
            <source>Drop to upload here</source>
            <translation>Soltá para subir acá</translation>
        </message>
    </context>
</TS>
