<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AccionesDeEntrar</name>
    <message>
        <source>Create account</source>
        <translation>Criar conta</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>Use a passkey</source>
        <translation>Usar chave de acesso</translation>
    </message>
    <message>
        <source>Sign in with a passkey</source>
        <translation>Entrar com chave de acesso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add everyone else later, from Settings.</source>
        <translation>Os demais você adiciona depois, em Ajustes.</translation>
    </message>
    <message>
        <source>Forgot your password? Ask whoever runs the NAS at home.</source>
        <translation>Esqueceu a senha? Peça a quem administra o NAS na sua casa.</translation>
    </message>
    <message>
        <source>Finish signing in with your passkey in the browser window that opened.</source>
        <translation>Termine de entrar com sua chave na janela do navegador que se abriu.</translation>
    </message>
    <message>
        <source>Open the page again</source>
        <translation>Abrir a página de novo</translation>
    </message>
</context>
<context>
    <name>CampoDireccion</name>
    <message>
        <source>NAS address</source>
        <translation>Endereço do NAS</translation>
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
        <translation>Trocar</translation>
    </message>
</context>
<context>
    <name>FormularioEntrar</name>
    <message>
        <source>Couldn&apos;t find the NAS on this network. Type its address, like 192.168.1.20.</source>
        <translation>Não encontrei o NAS nesta rede. Digite o endereço dele, como 192.168.1.20.</translation>
    </message>
    <message>
        <source>Search Again</source>
        <translation>Procurar de novo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <extracomment>A sample address: &quot;you&quot; at a generic mail domain.</extracomment>
        <translation>voce@example.com</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar senha</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar senha</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Esqueceu sua senha?</translation>
    </message>
</context>
<context>
    <name>GrupoDeCuentas</name>
    <message>
        <source>Add Account…</source>
        <translation>Adicionar conta…</translation>
    </message>
</context>
<context>
    <name>HojaDirecciones</name>
    <message>
        <source>Connection to the NAS</source>
        <translation>Conexão com o NAS</translation>
    </message>
    <message>
        <source>%1 picks the one that responds on its own: the home one on your Wi-Fi and the away one anywhere.</source>
        <translation>O %1 usa sozinho o que responde: o de casa no seu Wi-Fi e o de fora em qualquer lugar.</translation>
    </message>
    <message>
        <source>Other Address…</source>
        <translation>Outro endereço…</translation>
    </message>
    <message>
        <source>It works without “http://” and without the port.</source>
        <translation>Também vale sem “http://” e sem a porta.</translation>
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
        <translation>Essa chave não abre mais o Docs: ela foi apagada da sua conta. Entre com seu e-mail e adicione outra em Minha conta.</translation>
    </message>
    <message>
        <source>This device already has a passkey for your account.</source>
        <translation>Este aparelho já tem uma chave para a sua conta.</translation>
    </message>
    <message>
        <source>This device can’t use passkeys.</source>
        <translation>Este aparelho não pode usar chaves de acesso.</translation>
    </message>
    <message>
        <source>Too many attempts. Try again in a few minutes.</source>
        <translation>Tentativas demais. Tente de novo em alguns minutos.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server. Check the address and that the NAS is on.</source>
        <translation>Não foi possível conectar ao servidor. Confira o endereço e se o NAS está ligado.</translation>
    </message>
    <message>
        <source>The passkey couldn’t be used. Try again.</source>
        <translation>Não foi possível usar a chave. Tente de novo.</translation>
    </message>
    <message>
        <source>A passkey needs the secure address</source>
        <translation>A chave precisa do endereço seguro</translation>
    </message>
    <message>
        <source>You’re connected over http, and passkeys only work over https. Open Docs at its secure address:</source>
        <translation>Você está entrando por http, e as chaves de acesso só funcionam com https. Entre no Docs pelo endereço seguro:</translation>
    </message>
    <message>
        <source>Use this address</source>
        <translation>Usar este endereço</translation>
    </message>
    <message>
        <source>You’re connected over http, and passkeys only work over https. Ask whoever runs the NAS for the secure address: the one that starts with https://.</source>
        <translation>Você está entrando por http, e as chaves de acesso só funcionam com https. Peça a quem administra o NAS o endereço seguro: o que começa com https://.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>PantallaEntrarNas</name>
    <message>
        <source>Create account</source>
        <translation>Criar conta</translation>
    </message>
    <message>
        <source>Sign in with my email</source>
        <translation>Entrar com meu e-mail</translation>
    </message>
</context>
<context>
    <name>SelectorDeCuentas</name>
    <message>
        <source>Sign in again</source>
        <translation>Entre de novo</translation>
    </message>
    <message>
        <source>On this network, %1 doesn&apos;t say who it is: to sign in from here you need its secure address (https).</source>
        <extracomment>%1 is the NAS&apos;s name.</extracomment>
        <translation>Nesta rede, %1 não diz quem é: para entrar daqui é preciso o endereço seguro (https).</translation>
    </message>
    <message>
        <source>%1 changed its identity: sign in again to confirm it.</source>
        <extracomment>%1 is the NAS&apos;s name.</extracomment>
        <translation>%1 mudou de identidade: entre de novo para confirmar.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1. Try again in a while.</source>
        <extracomment>%1 is the NAS&apos;s name.</extracomment>
        <translation>Não foi possível chegar a %1. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>Switching to %1…</source>
        <extracomment>%1 is the NAS&apos;s name.</extracomment>
        <translation>Trocando para %1…</translation>
    </message>
</context>
<context>
    <name>TextosDeDireccion</name>
    <message>
        <source>Home network</source>
        <translation>Rede de casa</translation>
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
        <translation>Tailscale, sem cadeado</translation>
    </message>
    <message>
        <source>At home</source>
        <translation>Em casa</translation>
    </message>
    <message>
        <source>Through Tailscale</source>
        <translation>Pelo Tailscale</translation>
    </message>
    <message>
        <source>Over the internet</source>
        <translation>Pela internet</translation>
    </message>
    <message>
        <source>Looking for the NAS…</source>
        <translation>Procurando o NAS…</translation>
    </message>
    <message>
        <source>Home NAS</source>
        <translation>NAS de casa</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>Responding</source>
        <translation>Responde</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>Não responde</translation>
    </message>
</context>
<context>
    <name>TextosDeEntrar</name>
    <message>
        <source>Let&apos;s get started</source>
        <translation>Vamos começar</translation>
    </message>
    <message>
        <source>Create the account that manages the NAS in this home</source>
        <translation>Crie a conta que administra o NAS nesta casa</translation>
    </message>
    <message>
        <source>Sign In Again</source>
        <translation>Entre de novo</translation>
    </message>
    <message>
        <source>Your session on %1 expired</source>
        <extracomment>%1 is the NAS&apos;s name.</extracomment>
        <translation>A sessão em %1 expirou</translation>
    </message>
    <message>
        <source>Add Account</source>
        <translation>Adicionar conta</translation>
    </message>
    <message>
        <source>Sign in to another NAS, or as another person on the same one</source>
        <translation>Entre em outro NAS, ou com outra pessoa do mesmo</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Olá de novo</translation>
    </message>
    <message>
        <source>The email or password doesn’t match.</source>
        <translation>O e-mail ou a senha não conferem.</translation>
    </message>
    <message>
        <source>Too many attempts. Try again in a few minutes.</source>
        <translation>Tentativas demais. Tente de novo em alguns minutos.</translation>
    </message>
    <message>
        <source>This NAS already has an account: sign in with yours.</source>
        <translation>Este NAS já tem conta: entre com a sua.</translation>
    </message>
    <message>
        <source>That email isn’t valid: check it’s written correctly.</source>
        <translation>Esse e-mail não é válido: confira se está escrito certo.</translation>
    </message>
    <message>
        <source>The first account is created from the home network: connect to the Wi-Fi where the NAS is.</source>
        <translation>A primeira conta é criada a partir da rede de casa: conecte-se ao Wi-Fi onde está o NAS.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Algo deu errado. Tente de novo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server. Check the address and that the NAS is on.</source>
        <translation>Não foi possível conectar ao servidor. Confira o endereço e se o NAS está ligado.</translation>
    </message>
    <message>
        <source>That address isn&apos;t valid. Example: 192.168.1.20:8091</source>
        <translation>O endereço não é válido. Exemplo: 192.168.1.20:8091</translation>
    </message>
    <message>
        <source>The NAS doesn&apos;t respond at that address.</source>
        <translation>O NAS não responde nesse endereço.</translation>
    </message>
    <message>
        <source>Looking for the NAS…</source>
        <translation>Procurando o NAS…</translation>
    </message>
    <message>
        <source>Forgot your password? Ask whoever runs the NAS at home.</source>
        <translation>Esqueceu a senha? Peça a quem administra o NAS na sua casa.</translation>
    </message>
    <message>
        <source>Fill in this field.</source>
        <translation>Preencha este campo.</translation>
    </message>
    <message>
        <source>The password needs at least 8 characters.</source>
        <translation>A senha precisa ter pelo menos 8 caracteres.</translation>
    </message>
    <message>
        <source>The server at that address says it&apos;s a different NAS. Check the address.</source>
        <translation>O servidor nesse endereço diz ser outro NAS. Confira o endereço.</translation>
    </message>
</context>
</TS>
