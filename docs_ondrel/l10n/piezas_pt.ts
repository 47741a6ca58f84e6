<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>CabeceraDocs</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>EsperaOError</name>
    <message>
        <source>That didn&apos;t work. Try again in a moment.</source>
        <translation>Não deu certo. Tente de novo em instantes.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
</context>
</TS>
