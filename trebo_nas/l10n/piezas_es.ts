<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>%1 es de Ondrel. Abre %2</translation>
    </message>
</context>
<context>
    <name>Hoja</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Invitacion</name>
    <message>
        <source>%1 is part of the Ondrel family.</source>
        <translation>%1 es de la familia Ondrel.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Conocé más</translation>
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
        <translation>Entrar con llave de acceso</translation>
    </message>
</context>
</TS>
