<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KOperationStrategyProxy</name>
    <message><source>Manage your profile, membership and devices.</source><translation>管理你的资料、会员和设备。</translation></message>
    <message><source>User Center</source><translation>个人中心</translation></message>
    <message><source>You are not signed in</source><translation>你还没有登录</translation></message>
    <message><source>Sign in to use your membership and cloud space.</source><translation>登录后即可使用会员权益和云空间。</translation></message>
    <message><source>Sign In</source><translation>登录</translation></message>
    <message><source>Do more with AI</source><translation>用 AI 做得更多</translation></message>
    <message><source>Draft, summarise and translate in every app.</source><translation>在每个应用中起草、总结和翻译。</translation></message>
    <message><source>Upgrade Now</source><translation>立即升级</translation></message>
</context>
</TS>
