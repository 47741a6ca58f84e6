<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>EstadoAvanceDeSubidas</name>
    <message numerus="yes">
        <source>%n file(s) didn&apos;t upload</source>
        <translation>
            <numerusform>%n file didn&apos;t upload</numerusform>
            <numerusform>%n files didn&apos;t upload</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Uploading %n file(s)…</source>
        <translation>
            <numerusform>Uploading %n file…</numerusform>
            <numerusform>Uploading %n files…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EstadoCarpeta</name>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n selected</numerusform>
            <numerusform>%n selected</numerusform>
        </translation>
    </message>
</context>
</TS>
