<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>BotonesDeCuadro</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FirmaOndrel</name>
    <message>
        <source>%1 is by Ondrel. Opens %2</source>
        <translation>%1 é da Ondrel. Abre %2</translation>
    </message>
</context>
<context>
    <name>Hoja</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>Invitacion</name>
    <message>
        <source>%1 is part of the Ondrel family.</source>
        <translation>%1 é da família Ondrel.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Saiba mais</translation>
    </message>
</context>
<context>
    <name>MarcoDeEntrada</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Portada</name>
    <message>
        <source>Sign in with a passkey</source>
        <translation>Entrar com chave de acesso</translation>
    </message>
</context>
</TS>
