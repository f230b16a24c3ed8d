// A field of the workspace (edit, date, span or text view), or a control the biorhythm page
// computes from them. Laying out a field's text loads the fonts, which is most of what building the
// windows costs, so these controls are built when the workspace is first shown or when one of them
// is first used, whichever comes first. The handle is used as the pointer it stands for.
#pragma once

namespace tiravel {

// What builds the late controls: the workspace, which builds every page's fields at once.
class FieldBuilder {
 public:
  virtual void EnsureFields() = 0;

 protected:
  ~FieldBuilder() = default;
};

template <class T>
class LateControl {
 public:
  explicit LateControl(FieldBuilder& builder) : builder_(builder) {}
  // A copy made before the controls are built would keep no control: use the pointer instead.
  LateControl(const LateControl&) = delete;
  LateControl& operator=(T* control) {
    control_ = control;
    return *this;
  }
  T* get() const {
    builder_.EnsureFields();
    return control_;
  }
  T* operator->() const { return get(); }
  operator T*() const { return get(); }  // NOLINT(google-explicit-constructor): stands for the pointer

 private:
  FieldBuilder& builder_;
  T* control_ = nullptr;
};

}  // namespace tiravel
