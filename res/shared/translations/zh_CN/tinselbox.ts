<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Toolbox</name>
    <message><source>OK</source><translation>确定</translation></message>
    <message><source>Feedback</source><translation>反馈</translation></message>
    <message><source>No feedback service is set up for this installation.</source><translation>当前安装未配置反馈服务。</translation></message>
    <message><source>Sign in to see your balance.</source><translation>登录后可查看余额。</translation></message>
    <message><source>Your balance: %1</source><translation>余额：%1</translation></message>
    <message><source>Details</source><translation>详情</translation></message>
    <message><source>Recharge</source><translation>充值</translation></message>
    <message><source>Close</source><translation>关闭</translation></message>
    <message><source>The account service is running.</source><translation>账号服务运行正常。</translation></message>
    <message><source>The account service is switched off.</source><translation>账号服务已关闭。</translation></message>
    <message><source>You are signed in.</source><translation>您已登录。</translation></message>
    <message><source>You are not signed in.</source><translation>您尚未登录。</translation></message>
    <message><source>Purchases are available.</source><translation>可以正常购买。</translation></message>
    <message><source>No payment service is set up for this installation.</source><translation>当前安装未配置支付服务。</translation></message>
    <message><source>Account diagnosis</source><translation>账号诊断</translation></message>
    <message><source>What %1 needs of your account:</source><translation>%1 对账号的要求：</translation></message>
</context>
<context>
    <name>KNotifyWindow</name>
    <message><source>OK</source><translation>确定</translation></message>
    <message><source>Do not show again</source><translation>不再提示</translation></message>
</context>
</TS>
