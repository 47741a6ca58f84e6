<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>TextoDeError</name>
    <message>
        <source>You can&apos;t change this: it belongs to someone else or to the household.</source>
        <translation>Você não pode mudar isto: é de outra pessoa ou da casa.</translation>
    </message>
    <message>
        <source>It&apos;s no longer there: someone moved or deleted it.</source>
        <translation>Não está mais lá: alguém moveu ou apagou.</translation>
    </message>
    <message>
        <source>Something with that name already exists.</source>
        <translation>Já existe algo com esse nome.</translation>
    </message>
    <message>
        <source>That folder is on another NAS drive and can’t be moved there. Copy it instead.</source>
        <translation>Essa pasta está em outro disco do NAS e não pode ser movida para lá. Copie-a.</translation>
    </message>
    <message>
        <source>It doesn’t fit on the NAS: it’s out of space or your account reached its limit.</source>
        <translation>Não cabe no NAS: falta espaço ou sua conta chegou ao limite.</translation>
    </message>
    <message>
        <source>That name won&apos;t work: no slashes, and it can&apos;t start with a dot.</source>
        <translation>Esse nome não serve: sem barras e sem começar com ponto.</translation>
    </message>
    <message>
        <source>That didn&apos;t work. Try again in a moment.</source>
        <translation>Não deu certo. Tente de novo em instantes.</translation>
    </message>
</context>
<context>
    <name>TextoDeErrorDeCasa</name>
    <message>
        <source>Can&apos;t reach the NAS. Try again in a while.</source>
        <translation>Sem conexão com o NAS. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>Docs needs someone to manage it: first make someone else an administrator.</source>
        <translation>O Docs precisa de alguém que administre: primeiro torne outra pessoa administradora.</translation>
    </message>
    <message>
        <source>Someone already uses that email</source>
        <translation>Já existe uma pessoa com esse e-mail</translation>
    </message>
    <message>
        <source>That email isn&apos;t valid</source>
        <translation>Esse e-mail não é válido</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Pelo menos 8 caracteres</translation>
    </message>
    <message>
        <source>It overlaps a household folder that&apos;s already there.</source>
        <translation>Sobrepõe uma pasta da casa que já existe.</translation>
    </message>
    <message>
        <source>It&apos;s part of someone&apos;s space: it can&apos;t be added to the household.</source>
        <translation>Faz parte do espaço de alguém: não dá para adicionar à casa.</translation>
    </message>
    <message>
        <source>The NAS doesn&apos;t recognize that username and password</source>
        <translation>O NAS não reconhece esse usuário com essa senha</translation>
    </message>
    <message>
        <source>That user has no personal folder on the NAS. Turn on user home folders on the NAS and try again.</source>
        <translation>Esse usuário não tem pasta pessoal no NAS. Ative as pastas pessoais dos usuários no NAS e tente de novo.</translation>
    </message>
    <message>
        <source>That folder already belongs to someone else in Docs</source>
        <translation>Essa pasta já é de outra pessoa do Docs</translation>
    </message>
    <message>
        <source>The NAS has two folders that could be yours. Ask whoever manages the NAS to keep just one.</source>
        <translation>O NAS tem duas pastas que podem ser a sua. Peça a quem administra o NAS que deixe só uma.</translation>
    </message>
    <message>
        <source>That folder belongs to the NAS system and can&apos;t be added.</source>
        <translation>Essa pasta é do sistema do NAS e não pode ser adicionada.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the NAS. Check that file sharing (SMB) is turned on.</source>
        <translation>Não foi possível conectar ao NAS. Verifique se o compartilhamento de arquivos (SMB) está ativado.</translation>
    </message>
    <message>
        <source>Too many attempts. Wait a few minutes and try again.</source>
        <translation>Tentativas demais. Espere alguns minutos e tente de novo.</translation>
    </message>
    <message>
        <source>It&apos;s no longer there: someone moved or deleted it.</source>
        <translation>Não está mais lá: alguém moveu ou apagou.</translation>
    </message>
    <message>
        <source>You can&apos;t change this: it belongs to someone else or to the household.</source>
        <translation>Você não pode mudar isto: é de outra pessoa ou da casa.</translation>
    </message>
    <message>
        <source>That didn&apos;t work. Try again in a moment.</source>
        <translation>Não deu certo. Tente de novo em instantes.</translation>
    </message>
</context>
</TS>
