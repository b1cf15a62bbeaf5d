<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message><source>(%1)</source><translation>（%1）</translation></message>
    <message><source>QQ</source><translation>QQ</translation></message>
    <message><source>WeChat</source><translation>微信</translation></message>
    <message><source>XiaoMi</source><translation>小米</translation></message>
    <message><source>Weibo</source><translation>微博</translation></message>
    <message><source>Huawei</source><translation>华为</translation></message>
    <message><source>DingTalk</source><translation>钉钉</translation></message>
    <message><source>CMCC-EDU</source><translation>教育邮箱</translation></message>
    <message><source>Phone</source><translation>手机</translation></message>
    <message><source>Email</source><translation>邮箱</translation></message>
</context>
<context>
    <name>KAppEventsHandler</name>
    <message><source>Create shortcut success</source><translation>已创建快捷方式</translation></message>
    <message><source>Failed to create shortcut</source><translation>创建快捷方式失败</translation></message>
</context>
</TS>
