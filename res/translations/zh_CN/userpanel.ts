<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KUserAvatarWidget</name>
    <message><source>Please Login</source><translation>请登录</translation></message>
</context>
<context>
    <name>KHeaderUpgradeButton</name>
    <message><source>Upgrade Now</source><translation>立即升级</translation></message>
</context>
<context>
    <name>KUserInfoPanel</name>
    <message><source>User Center</source><translation>个人中心</translation></message>
    <message><source>Privilege</source><translation>会员特权</translation></message>
    <message><source>Logout</source><translation>退出登录</translation></message>
    <message><source>server hang up please retry</source><translation>服务繁忙，请重试</translation></message>
    <message><source>try refresh</source><translation>刷新</translation></message>
</context>
<context>
    <name>KUserPanelPrivilegeDetailWidget</name>
    <message><source>retail more</source><translation>详情</translation></message>
    <message><source>recharge</source><translation>充值</translation></message>
</context>
<context>
    <name>KUserInfoWidget_VipCard</name>
    <message><source>company account ID: </source><translation>企业账号 ID：</translation></message>
    <message><source>personal account ID: </source><translation>个人账号 ID：</translation></message>
</context>
<context>
    <name>KUserAvatar_tmx</name>
    <message><source>login</source><translation>登录</translation></message>
</context>
<context>
    <name>QObject</name>
    <message><source>User Center</source><translation>个人中心</translation></message>
    <message><source>My Subscription</source><translation>我的订阅</translation></message>
    <message><source>Logout</source><translation>退出登录</translation></message>
</context>
</TS>
