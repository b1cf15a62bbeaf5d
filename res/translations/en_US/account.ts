<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message><source>(%1)</source><translation> (%1)</translation></message>
</context>
<context>
    <name>KAppEventsHandler</name>
    <message><source>Create shortcut success</source><translation>The desktop shortcut was created</translation></message>
</context>
</TS>
