<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AccionesDeEntrar</name>
    <message>
        <source>Create account</source>
        <translation>Crear cuenta</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Use a passkey</source>
        <translation>Usar llave de acceso</translation>
    </message>
    <message>
        <source>Sign in with a passkey</source>
        <translation>Entrar con llave de acceso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add everyone else later, from Settings.</source>
        <translation>A los demás los agregás después, desde Ajustes.</translation>
    </message>
    <message>
        <source>Forgot your password? Ask whoever runs the NAS at home.</source>
        <translation>¿Te olvidaste la contraseña? Pedísela a quien administra el NAS en tu casa.</translation>
    </message>
    <message>
        <source>Finish signing in with your passkey in the browser window that opened.</source>
        <translation>Terminá de entrar con tu llave en la ventana del navegador que se abrió.</translation>
    </message>
    <message>
        <source>Open the page again</source>
        <translation>Abrir la página de nuevo</translation>
    </message>
</context>
<context>
    <name>CampoDireccion</name>
    <message>
        <source>NAS address</source>
        <translation>Dirección del NAS</translation>
    </message>
    <message>
        <source>192.168.1.20</source>
        <translation>192.168.1.20</translation>
    </message>
</context>
<context>
    <name>CuadroDireccionSegura</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>FilaDelNas</name>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
</context>
<context>
    <name>FormularioEntrar</name>
    <message>
        <source>Couldn&apos;t find the NAS on this network. Type its address, like 192.168.1.20.</source>
        <translation>No encontré el NAS en esta red. Escribí su dirección, como 192.168.1.20.</translation>
    </message>
    <message>
        <source>Search Again</source>
        <translation>Buscar de nuevo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <extracomment>A sample address: &quot;you&quot; at a generic mail domain.</extracomment>
        <translation>tu@example.com</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>¿Olvidaste tu contraseña?</translation>
    </message>
</context>
<context>
    <name>GrupoDeCuentas</name>
    <message>
        <source>Add Account…</source>
        <translation>Agregar cuenta…</translation>
    </message>
</context>
<context>
    <name>HojaDirecciones</name>
    <message>
        <source>Connection to the NAS</source>
        <translation>Conexión con el NAS</translation>
    </message>
    <message>
        <source>%1 picks the one that responds on its own: the home one on your Wi-Fi and the away one anywhere.</source>
        <translation>%1 usa sola la que contesta: la de casa en tu Wi-Fi y la de afuera en cualquier lado.</translation>
    </message>
    <message>
        <source>Other Address…</source>
        <translation>Otra dirección…</translation>
    </message>
    <message>
        <source>It works without “http://” and without the port.</source>
        <translation>Sin “http://” y sin el puerto también vale.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
</context>
<context>
    <name>LlaveSegura</name>
    <message>
        <source>That passkey no longer opens Docs: it was deleted from your account. Sign in with your email and add another one in My account.</source>
        <translation>Esa llave ya no abre Docs: la eliminaron de tu cuenta. Entrá con tu correo y agregá otra en Mi cuenta.</translation>
    </message>
    <message>
        <source>This device already has a passkey for your account.</source>
        <translation>Este aparato ya tiene una llave para tu cuenta.</translation>
    </message>
    <message>
        <source>This device can’t use passkeys.</source>
        <translation>Este aparato no puede usar llaves de acceso.</translation>
    </message>
    <message>
        <source>Too many attempts. Try again in a few minutes.</source>
        <translation>Demasiados intentos. Probá de nuevo en unos minutos.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server. Check the address and that the NAS is on.</source>
        <translation>No se pudo conectar con el servidor. Revisá la dirección y que el NAS esté encendido.</translation>
    </message>
    <message>
        <source>The passkey couldn’t be used. Try again.</source>
        <translation>No se pudo usar la llave. Probá de nuevo.</translation>
    </message>
    <message>
        <source>A passkey needs the secure address</source>
        <translation>La llave pide la dirección segura</translation>
    </message>
    <message>
        <source>You’re connected over http, and passkeys only work over https. Open Docs at its secure address:</source>
        <translation>Estás entrando por http, y las llaves de acceso solo andan con https. Entrá a Docs por su dirección segura:</translation>
    </message>
    <message>
        <source>Use this address</source>
        <translation>Usar esta dirección</translation>
    </message>
    <message>
        <source>You’re connected over http, and passkeys only work over https. Ask whoever runs the NAS for the secure address: the one that starts with https://.</source>
        <translation>Estás entrando por http, y las llaves de acceso solo andan con https. Pedile a quien administra el NAS la dirección segura: la que empieza con https://.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>PantallaEntrarNas</name>
    <message>
        <source>Create account</source>
        <translation>Crear cuenta</translation>
    </message>
    <message>
        <source>Sign in with my email</source>
        <translation>Entrar con mi correo</translation>
    </message>
</context>
<context>
    <name>SelectorDeCuentas</name>
    <message>
        <source>Sign in again</source>
        <translation>Entrá de nuevo</translation>
    </message>
    <message>
        <source>On this network, %1 doesn&apos;t say who it is: to sign in from here you need its secure address (https).</source>
        <extracomment>%1 is the NAS&apos;s name.</extracomment>
        <translation>En esta red, %1 no dice quién es: para entrar desde acá hace falta su dirección segura (https).</translation>
    </message>
    <message>
        <source>%1 changed its identity: sign in again to confirm it.</source>
        <extracomment>%1 is the NAS&apos;s name.</extracomment>
        <translation>%1 cambió de identidad: entrá de nuevo para confirmarlo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1. Try again in a while.</source>
        <extracomment>%1 is the NAS&apos;s name.</extracomment>
        <translation>No se pudo llegar a %1. Probá de nuevo en un rato.</translation>
    </message>
    <message>
        <source>Switching to %1…</source>
        <extracomment>%1 is the NAS&apos;s name.</extracomment>
        <translation>Cambiando a %1…</translation>
    </message>
</context>
<context>
    <name>TextosDeDireccion</name>
    <message>
        <source>Home network</source>
        <translation>Red de casa</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Tailscale</source>
        <translation>Tailscale</translation>
    </message>
    <message>
        <source>Tailscale, without padlock</source>
        <translation>Tailscale, sin candado</translation>
    </message>
    <message>
        <source>At home</source>
        <translation>En casa</translation>
    </message>
    <message>
        <source>Through Tailscale</source>
        <translation>Por Tailscale</translation>
    </message>
    <message>
        <source>Over the internet</source>
        <translation>Por internet</translation>
    </message>
    <message>
        <source>Looking for the NAS…</source>
        <translation>Buscando el NAS…</translation>
    </message>
    <message>
        <source>Home NAS</source>
        <translation>NAS de la casa</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>Responding</source>
        <translation>Contesta</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>No contesta</translation>
    </message>
</context>
<context>
    <name>TextosDeEntrar</name>
    <message>
        <source>Let&apos;s get started</source>
        <translation>Empecemos</translation>
    </message>
    <message>
        <source>Create the account that manages the NAS in this home</source>
        <translation>Creá la cuenta que administra el NAS en esta casa</translation>
    </message>
    <message>
        <source>Sign In Again</source>
        <translation>Entrá de nuevo</translation>
    </message>
    <message>
        <source>Your session on %1 expired</source>
        <extracomment>%1 is the NAS&apos;s name.</extracomment>
        <translation>La sesión en %1 venció</translation>
    </message>
    <message>
        <source>Add Account</source>
        <translation>Agregar cuenta</translation>
    </message>
    <message>
        <source>Sign in to another NAS, or as another person on the same one</source>
        <translation>Entrá a otro NAS, o con otra persona del mismo</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Hola de nuevo</translation>
    </message>
    <message>
        <source>The email or password doesn’t match.</source>
        <translation>El correo o la contraseña no coinciden.</translation>
    </message>
    <message>
        <source>Too many attempts. Try again in a few minutes.</source>
        <translation>Demasiados intentos. Probá de nuevo en unos minutos.</translation>
    </message>
    <message>
        <source>This NAS already has an account: sign in with yours.</source>
        <translation>Este NAS ya tiene cuenta: entrá con la tuya.</translation>
    </message>
    <message>
        <source>That email isn’t valid: check it’s written correctly.</source>
        <translation>Ese correo no sirve: revisá que esté bien escrito.</translation>
    </message>
    <message>
        <source>The first account is created from the home network: connect to the Wi-Fi where the NAS is.</source>
        <translation>La primera cuenta se crea desde la red de la casa: conectate al Wi-Fi donde está el NAS.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Algo falló. Probá de nuevo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server. Check the address and that the NAS is on.</source>
        <translation>No se pudo conectar con el servidor. Revisá la dirección y que el NAS esté encendido.</translation>
    </message>
    <message>
        <source>That address isn&apos;t valid. Example: 192.168.1.20:8091</source>
        <translation>La dirección no es válida. Ejemplo: 192.168.1.20:8091</translation>
    </message>
    <message>
        <source>The NAS doesn&apos;t respond at that address.</source>
        <translation>No contesta el NAS en esa dirección.</translation>
    </message>
    <message>
        <source>Looking for the NAS…</source>
        <translation>Buscando el NAS…</translation>
    </message>
    <message>
        <source>Forgot your password? Ask whoever runs the NAS at home.</source>
        <translation>¿Te olvidaste la contraseña? Pedísela a quien administra el NAS en tu casa.</translation>
    </message>
    <message>
        <source>Fill in this field.</source>
        <translation>Completá este campo.</translation>
    </message>
    <message>
        <source>The password needs at least 8 characters.</source>
        <translation>La contraseña tiene que tener al menos 8 caracteres.</translation>
    </message>
    <message>
        <source>The server at that address says it&apos;s a different NAS. Check the address.</source>
        <translation>El servidor de esa dirección dice ser otro NAS. Revisá la dirección.</translation>
    </message>
</context>
</TS>
