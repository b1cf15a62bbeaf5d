<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KHalyonWhetherAddDialog</name>
    <message><source>Immediately add</source><translation>Add now</translation></message>
    <message><source>Not to add</source><translation>Not now</translation></message>
    <message><source>No longer prompt</source><translation>Don't ask again</translation></message>
</context>
</TS>
