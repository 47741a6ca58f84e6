<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CabeceraDocs</name>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>EsperaOError</name>
    <message>
        <source>That didn&apos;t work. Try again in a moment.</source>
        <translation>No se pudo. Probá de nuevo en un rato.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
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
</TS>
