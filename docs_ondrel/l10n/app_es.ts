<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AppDocs</name>
    <message>
        <source>Your files,</source>
        <translation>Tus archivos,</translation>
    </message>
    <message>
        <source>at home.</source>
        <translation>en tu casa.</translation>
    </message>
    <message>
        <source>Documents, spreadsheets and everything you keep on the NAS, from any device.</source>
        <translation>Documentos, planillas y todo lo que guardás en el NAS, desde cualquier aparato.</translation>
    </message>
</context>
</TS>
