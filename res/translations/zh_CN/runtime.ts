<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KAppRuntimeEnv</name>
    <message><source>Upgrade Now</source><translation>立即升级</translation></message>
</context>
</TS>
