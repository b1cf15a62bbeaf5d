<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KSignInDialog</name>
    <message><source>Sign in</source><translation>登录</translation></message>
    <message><source>Switch account</source><translation>切换账号</translation></message>
    <message><source>There are no accounts yet. Add one to %1.</source><translation>还没有账号。请在 %1 中添加。</translation></message>
    <message><source>Choose an account on this computer.</source><translation>请选择这台电脑上的账号。</translation></message>
    <message><source>Cancel</source><translation>取消</translation></message>
    <message><source>Could not sign in. Please check %1.</source><translation>无法登录，请检查 %1。</translation></message>
</context>
<context>
    <name>pelacct::KAccountSdkProxy</name>
    <message><source>Purchases are turned off</source><translation>已关闭购买功能</translation></message>
    <message><source>This account cannot buy memberships. Please ask its administrator.</source><translation>此账号不能购买会员，请联系管理员。</translation></message>
    <message><source>OK</source><translation>确定</translation></message>
</context>
<context>
    <name>KFeedbackDlgMgr</name>
    <message><source>Feedback</source><translation>意见反馈</translation></message>
</context>
<context>
    <name>KxTembroUnifyPayDlg</name>
    <message><source>Membership</source><translation>会员</translation></message>
</context>
</TS>
