<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KGrabOverlay</name>
    <message><source>Drag to copy a part of the screen. Press Esc to cancel.</source><translation>拖动鼠标以复制屏幕的一部分，按 Esc 取消。</translation></message>
</context>
</TS>
