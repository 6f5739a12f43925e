#pragma once

#include "framework/screen/UPanelBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

enum class ConfirmCallType { Close = 0, Normal = 1, Hight = 2 };

/// The common question: a text or an object of the caller's, and up to two buttons. An empty caption leaves its
/// button out. The caller is answered once.
class ConfirmUI : public UPanelBase<ConfirmUI> {
public:
    using Callback = std::function<void(ConfirmCallType)>;

    static constexpr const char* c_name = "ConfirmUI";
    static void Describe(engine::Type<ConfirmUI>& type);

    static void Show(const std::string& info, Callback callback, const std::string& normalStr,
                     const std::string& hightStr = {});
    /// `infoTrans` moves into the dialog and is destroyed with it.
    static void ShowTrans(engine::Ref<engine::Node> infoTrans, Callback callback, const std::string& normalStr,
                          const std::string& hightStr = {});

    void OnClickNormal();
    void OnClickHight();
    void OnClose();

private:
    void _Awake() override;
    void Init(const std::string& info, const std::string& normalStr, const std::string& hightStr);
    void InitTrans(engine::Ref<engine::Node> infoTrans, const std::string& normalStr, const std::string& hightStr);
    void InitSelf(const std::string& normalStr, const std::string& hightStr);
    void CallCallback(ConfirmCallType t);

    engine::Ref<engine::Text> m_labelTitle;
    engine::Ref<engine::Image> m_spriteItem;
    engine::Ref<engine::Node> normalBtn, hightBtn;
    engine::Ref<engine::Text> normalTxt, hightTxt;
    engine::Ref<engine::Text> m_labelInfo;
    engine::Ref<engine::Node> infoGroup;
    engine::Ref<Popup> popAnim;
    Callback callback;
};
