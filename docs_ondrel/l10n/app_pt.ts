<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AppDocs</name>
    <message>
        <source>Your files,</source>
        <translation>Seus arquivos,</translation>
    </message>
    <message>
        <source>at home.</source>
        <translation>em casa.</translation>
    </message>
    <message>
        <source>Documents, spreadsheets and everything you keep on the NAS, from any device.</source>
        <translation>Documentos, planilhas e tudo o que você guarda no NAS, de qualquer aparelho.</translation>
    </message>
</context>
</TS>
