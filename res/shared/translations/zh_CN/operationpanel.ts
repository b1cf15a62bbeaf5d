<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KOperationPanelMgr</name>
    <message><source>Upgrade</source><translation>升级</translation></message>
    <message><source>Not now</source><translation>暂不</translation></message>
    <message><source>Close the app</source><translation>关闭应用</translation></message>
</context>
</TS>
