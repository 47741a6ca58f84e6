<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
    <context>
        <name>Acciones</name>
        <message numerus="yes">
            <source>%n items deleted</source>
            <translation>
                <numerusform>%n item deleted</numerusform>
                <numerusform>%n items deleted</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n items copied</source>
            <translation>
                <numerusform>%n item copied</numerusform>
                <numerusform>%n items copied</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n items moved</source>
            <translation>
                <numerusform>%n item moved</numerusform>
                <numerusform>%n items moved</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Delete %n items?</source>
            <translation>
                <numerusform>Delete %n item?</numerusform>
                <numerusform>Delete %n items?</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>EstadoAvanceDeSubidas</name>
        <message numerus="yes">
            <source>%n file(s) didn't upload</source>
            <translation>
                <numerusform>%n file didn't upload</numerusform>
                <numerusform>%n files didn't upload</numerusform>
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
