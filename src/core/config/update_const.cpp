/*
 * Turns a numeric message id into its text. Two tables depend on the mode, and exactly one of them
 * is searched first; the common table is the fallback for both. An id found in neither comes back
 * as its own digits, so a caller gets a visible string in every case.
 */
#include "core/config/update_const.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace waystone {
namespace {

// The view points at a string literal, which lives as long as the program, so the tables own no
// text.
struct Text {
  int id;
  std::string_view text;
};

// Placeholders are returned unfilled, so whoever formats a text must pass its arguments in this
// order. Entry 10012, for example, needs four, the last a number for {3:F}.
constexpr Text s_UpdateLanguage[] = {
    {1000, "<color=#0B7F1AFF>检查游戏版本！</color>"},
    {1010, "<color=red>内存卡版本文件内容为空！</color>"},
    {1020, "<color=red>内存卡版本文件解析异常！</color>"},
    {1100, "<color=red>内置版本文件内容为空！</color>"},
    {1101, "<color=red>内置版本文件解析异常！</color>"},
    {1201, "<color=red>版本检查发生异常！ {0}</color>"},
    {5000, "<color=#0B7F1AFF>启动更新：{0} 后台更新：{1} Host重启：{2} 总文件数：{3}</color>"},
    {5001, "<color=#0B7F1AFF>后台下载：{0}</color>"},
    {5005, "<color=yellow>下载成功：{0}/{1}  {2}</color>"},
    {5006, "<color=red>下载失败：{0} error: {1}</color>"},
    {10000, "<color=#0B7F1AFF>版本更新完成！</color>"},
    {10002, "<color=#0B7F1AFF>正在校验文件</color>"},
    {10003, "<color=#0B7F1AFF>正在更新文件</color>"},
    {10010, "游戏发现新内容，立即更新体验！\n <size=25>(资源大小为<color=#b1ffce>{0}</color>流量）</size>"},
    {10011,
     "游戏发现新内容，立即更新体验！\n "
     "<size=25>(资源大小为<color=#b1ffce>{0}</color>流量，建议连接WIFI）</size>"},
    {10012, "正在下载资源：[{0}/s，{1}/{2}]{3:F}%"},
    {11001, "检查版本"},
    {11002, "检查服务器版本"},
    {11003, "检查本地文件列表"},
    {11004, "下载资产清单"},
    {11005, "校验本地文件{0:F}%"},
    {11006, "正在更新文件{0}/{1}  文件数{2}/{3}  {4}/s"},
    {11007, "正在初始化游戏配置，即将进入游戏"},
    {11206, "确定"},
    {11207, "取消"},
    {11301, "提示"},
    {11302,
     "<color=red>当前没有可使用的网络，请连接正确的网络4G/Wifi！</"
     "color>\n<color=#b1ffce>连接网络后将自动继续</color>"},
    {11303,
     "<color=red>文件下载发生异常！\n<size=25><color=#b1ffce>可以尝试重试或是重启游戏修复</color></"
     "size>\n<size=12>{0}</size></color>"},
    {11304, "再试一把"},
    {11305, "重试"},
    {11306,
     "资源检查发生异常！\n<color=red><size=12>{0}</size></"
     "color>\n请点击【重试】进行重新加载\n\n<color=#0b7f1a><size=22>（若多次重试无效，请联系客服）</size></"
     "color>"},
    {11307, "获取资源地址失败，请联系客服！是否重试？"},
    {12000, "声音组件初始化失败!"},
    {12001, "材质组件初始化失败!"},
};

// Searched outside review mode only. These ids are in neither of the other tables, so in review
// mode 13006 gives "13006".
constexpr Text c_OutsideReview[] = {
    {11008, "正在解压游戏资源(此过程不消耗流量)"},
    {13000, "请求权限"},
    {13001, "尊敬的玩家，请您授予游戏运行时需要的所有权限，所有请求只是为玩家提供友好服务，请放心授予。\n"},
    {13002, "以下必要权限需要您授予：\n"},
    {13003, "存储空间权限，用户保存游戏更新资源。"},
    {13004, "如拒绝则无法进入游戏。"},
    {13005, "以下必要权限被您拒绝，请进入设置页面授权：\n"},
    {13006, "拒绝"},
    {13007, "允许"},
    {13008, "设置"},
    {13009, "退出"},
    {13010, "尊敬的玩家，因为您永久拒绝了相机权限，所以无法正常使用头像功能，如需使用请进入设置界面授权。"},
    {13011, "尊敬的玩家，因为您永久拒绝了录音权限，所以无法正常使用语音功能，如需使用请进入设置界面授权。"},
};

/// In review mode these take the place of the ordinary ones.
constexpr Text s_IOSLanguage[] = {
    {11001, "无需消耗流量、无解压"},
    {11002, "无需消耗流量、无解压"},
    {11003, "无需消耗流量、无解压"},
    {11004, "无需消耗流量、无解压"},
    {11005, "无需消耗流量、无解压{0:F}%"},
    {11006, "无需消耗流量、无解压{0}/{1}  文件数{2}/{3}  {4}/s"},
    {11007, "无需消耗流量、无解压"},
    {11306,
     "资源检查发生异常！\n<color=red><size=12>{0}</size></"
     "color>\n请点击【重试】进行重新加载\n<color=#b1ffce><size=22>（若多次重试无效，请联系客服）</size></"
     "color>"},
};

// Scans from the front and takes the first match, so a repeated id further down would never be
// returned.
const Text* Find(std::span<const Text> table, int id) {
  const auto found = std::ranges::find(table, id, &Text::id);
  return found == table.end() ? nullptr : &*found;
}

}  // namespace

std::string UpdateConst::GetLanguage(int id) {
  // The mode is read on each call. In review mode 11001 gives the replacement text, while 11206 is
  // not replaced and falls through to the common table.
  const Text* text = isReviewMode ? Find(s_IOSLanguage, id) : Find(c_OutsideReview, id);
  if (!text) text = Find(s_UpdateLanguage, id);
  return text ? std::string(text->text) : std::to_string(id);
}

}  // namespace waystone
