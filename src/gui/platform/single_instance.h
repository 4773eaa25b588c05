#pragma once
// The one instance of a window class: every window is created once at
// start-up and reached by name (Form_Ippan(), Main_Form(), ...) until it is
// destroyed at the end of the run.
//
// The mix-in keeps a pointer to itself, not to the window: while its own
// constructor runs the window does not exist yet, so it must not be cast to
// the window there. The cast happens when the instance is asked for, once the
// window has been built.

namespace rk::gui {

template <class T>
class SingleInstance {
public:
    // The instance, or null before it is created and after it is destroyed.
    static T* instance() { return instance_ ? static_cast<T*>(instance_) : nullptr; }

protected:
    SingleInstance() { instance_ = this; }
    ~SingleInstance() {
        if (instance_ == this) instance_ = nullptr;
    }
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

private:
    inline static SingleInstance* instance_ = nullptr;
};

}  // namespace rk::gui
