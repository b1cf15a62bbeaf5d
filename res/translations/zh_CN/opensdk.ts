<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message><source>want to get your nickname,avatar,sex info</source><translation>申请获取你的昵称、头像和性别信息</translation></message>
    <message><source>want to access your cloudDrive</source><translation>申请访问你的云盘</translation></message>
    <message><source>To access your local files</source><translation>申请访问你的本地文件</translation></message>
    <message><source>Velto basic user information</source><translation>Velto 用户基本信息</translation></message>
    <message><source>To store documents and user data</source><translation>用于存储文档和用户数据</translation></message>
    <message><source>File Access</source><translation>文件访问</translation></message>
    <message><source>userinfo</source><translation>用户信息</translation></message>
    <message><source>cloudDrive</source><translation>云盘</translation></message>
    <message><source>LocalFileAccess</source><translation>本地文件访问</translation></message>
</context>
<context>
    <name>KAuthConfirmDlg</name>
    <message><source>I have read and argeed</source><translation>我已阅读并同意</translation></message>
    <message><source>and</source><translation>和</translation></message>
    <message><source>&lt;%1&gt;</source><translation>《%1》</translation></message>
    <message><source>&lt;</source><translation>《</translation></message>
    <message><source>privacy policy&gt;</source><translation>隐私政策》</translation></message>
    <message><source>Terms of service&gt;</source><translation>服务协议》</translation></message>
</context>
<context>
    <name>KAuthConfirmClientWidget</name>
    <message><source>Agree</source><translation>同意</translation></message>
    <message><source>Reject</source><translation>拒绝</translation></message>
    <message><source>Exceptions in user service agreement or privacy policy</source><translation>用户服务协议或隐私政策异常</translation></message>
    <message><source>Please read and agree the policy first</source><translation>请先阅读并同意协议</translation></message>
</context>
<context>
    <name>KAuthManagerDlg</name>
    <message><source>privileges manager</source><translation>权限管理</translation></message>
    <message><source>agreement of the function:</source><translation>本功能的相关协议：</translation></message>
    <message><source>&lt;%1&gt;</source><translation>《%1》</translation></message>
    <message><source>&lt;</source><translation>《</translation></message>
    <message><source>privacy policy&gt;</source><translation>隐私政策》</translation></message>
    <message><source>Terms of service&gt;</source><translation>服务协议》</translation></message>
</context>
<context>
    <name>KAuthManagerClientWidget</name>
    <message><source>"%1" does not use any privilege</source><translation>“%1”未使用任何权限</translation></message>
    <message><source>Allow "%1" to use your following privileges</source><translation>允许“%1”使用你的以下权限</translation></message>
    <message><source>Closing Authorization</source><translation>关闭授权</translation></message>
    <message><source>Closing authorization will affect the normal use of some functions. Are you sure to cancel?</source><translation>关闭授权将影响部分功能的正常使用，确定要关闭吗？</translation></message>
    <message><source>Confirm</source><translation>确定</translation></message>
    <message><source>Cancel</source><translation>取消</translation></message>
</context>
<context>
    <name>KAppPkgChooseDlg</name>
    <message><source>Choose a version</source><translation>选择版本</translation></message>
    <message><source>network error, msg=[%1]</source><translation>网络错误：[%1]</translation></message>
    <message><source>the version of client is lower than this app required, please upgrade client</source><translation>客户端版本低于该应用的要求，请升级客户端</translation></message>
    <message><source>there is no runnable parameter for app, please check app info(url)</source><translation>应用缺少运行参数，请检查应用信息（url）</translation></message>
    <message><source>Error</source><translation>错误</translation></message>
    <message><source>Confirm</source><translation>确定</translation></message>
</context>
<context>
    <name>KAppPkgChooseDlgClient</name>
    <message><source>Loading…</source><translation>正在加载…</translation></message>
    <message><source>Test Address</source><translation>测试地址</translation></message>
    <message><source>Audit Address</source><translation>审核地址</translation></message>
    <message><source>Ready For Audit</source><translation>待审核</translation></message>
    <message><source>Online Address</source><translation>线上地址</translation></message>
    <message><source>Other</source><translation>其他</translation></message>
    <message><source>this app has no validate package</source><translation>该应用没有可用的安装包</translation></message>
</context>
<context>
    <name>VAvarezoAppInfoItemForTestEnv</name>
    <message><source>App Version: </source><translation>应用版本：</translation></message>
    <message><source>Package Version: </source><translation>安装包版本：</translation></message>
    <message><source>Jssdk Version: </source><translation>Jssdk 版本：</translation></message>
    <message><source>online url: </source><translation>在线地址：</translation></message>
    <message><source>package url: </source><translation>安装包地址：</translation></message>
</context>
<context>
    <name>opensdk::KLoginWidget</name>
    <message><source>Sign in</source><translation>登录</translation></message>
</context>
<context>
    <name>opensdk::KSwitchAccountWidget</name>
    <message><source>Switch account</source><translation>切换账号</translation></message>
</context>
</TS>
