#pragma once
// The one instance of a window class: every window is created once at
// start-up and reached by name (Form_Ippan(), Main_Form(), ...) until it is
// destroyed at the end of the run.

namespace rk::gui {

template <class T>
class SingleInstance {
public:
    // The instance, or null before it is created and after it is destroyed.
    static T* instance() { return instance_; }

protected:
    SingleInstance() { instance_ = static_cast<T*>(this); }
    ~SingleInstance() {
        if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
    }
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

private:
    inline static T* instance_ = nullptr;
};

}  // namespace rk::gui
