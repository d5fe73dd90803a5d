// The framework: application, template, frame, document and view.
//
// One application object exists per process. Its one template makes the
// frame, the document and the view in that order; the view is the document's
// only view. Nothing here draws: the hosts own the window and the repaint.
#include "platform/platform.h"
#include "platform/host.h"

namespace framework {
CWinApp* gApp = nullptr;
}  // namespace framework

CWinApp::CWinApp() { framework::gApp = this; }

CWinApp::~CWinApp() {
  using namespace framework;
  if (doc) doc->views.clear();
  if (gApp == this) gApp = nullptr;
}

CWinApp* AfxGetApp() { return framework::gApp; }

bool CWinApp::ProcessShellCommand() {
  if (!docTemplate) return false;
  CSingleDocTemplate& t = *docTemplate;
  frame.reset(t.newFrame ? t.newFrame() : new CFrameWnd);
  if (!frame) return false;
  frame->cs = CREATESTRUCT{};
  if (!frame->PreCreateWindow(frame->cs)) return false;
  doc.reset(t.newDoc ? t.newDoc() : nullptr);
  if (!doc || !doc->OnNewDocument()) return false;
  view.reset(t.newView ? t.newView() : nullptr);
  if (!view) return false;
  view->doc = doc.get();
  doc->views.push_back(view.get());
  if (view->OnCreate() == -1) {
    doc->views.clear();
    view.reset();
    return false;
  }
  return true;
}

int CWinApp::Run(const HostOptions& opt) {
  return opt.headless ? RunHeadless(this, opt) : RunWindow(this, opt);
}

void CDocument::UpdateAllViews(CView* sender, long hint) {
  (void)hint;
  for (CView* v : views)
    if (v && v != sender) v->Invalidate();
}

void CView::GetClientRect(CRect* r) const {
  if (r) *r = CRect{0, 0, clientW, clientH};
}

void CView::SetTimer(unsigned id, unsigned ms) {
  timerId = id;
  timerMs = ms;
}
