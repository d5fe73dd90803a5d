// The framework shell: the application with its one document template, the
// main frame, a document that holds nothing and the view that turns every
// mouse and key event into one engine step.
//
// A handler only stores the event and invalidates; the repaint that follows
// runs `MainStep`. Two events before one repaint overwrite each other.
#include "app/app.h"
#include "screen/screen.h"

int32_t iTimerT = 0;

bool CVornApp::InitInstance() {
  LoadStdProfileSettings(4);
  auto* t = new CSingleDocTemplate;
  t->resourceId = 128;
  t->title = "vorn";
  t->newDoc = [] { return static_cast<CDocument*>(new CVornDoc); };
  t->newFrame = [] { return static_cast<CFrameWnd*>(new CMainFrame); };
  t->newView = [] { return static_cast<CView*>(new CVornView); };
  AddDocTemplate(t);
  return ProcessShellCommand();
}

void CVornApp::OnAppAbout() { ShowAboutBox("vorn Version 1.0"); }

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  cs.cx = 780;
  cs.cy = 570;
  cs.dwExStyle = WS_EX_TOPMOST;
  return CFrameWnd::PreCreateWindow(cs);
}

bool CVornDoc::OnNewDocument() { return CDocument::OnNewDocument(); }

// The document stores and reads nothing.
void CVornDoc::Serialize(bool) {}

namespace shell {

void MouseEvent(CView* v, int kind, CPoint p) {
  iKS = 0;
  iKC = 0;
  EvKeyCode = 0;
  iMS = kind;
  EvX = p.x;
  EvY = p.y;
  v->GetDocument()->UpdateAllViews(nullptr);
}

}  // namespace shell

void CVornView::OnLButtonDown(unsigned flags, CPoint p) {
  CView::OnLButtonDown(flags, p);
  shell::MouseEvent(this, 1, p);
}
void CVornView::OnLButtonUp(unsigned flags, CPoint p) {
  CView::OnLButtonUp(flags, p);
  shell::MouseEvent(this, 2, p);
}
void CVornView::OnRButtonDown(unsigned flags, CPoint p) {
  CView::OnRButtonDown(flags, p);
  shell::MouseEvent(this, 3, p);
}

// A key event keeps the point of the last mouse event.
void CVornView::OnKeyDown(unsigned vk, unsigned rep, unsigned flags) {
  CView::OnKeyDown(vk, rep, flags);
  iKS = 0;
  iKC = 0;
  EvKeyCode = 0;
  iMS = 0;
  iKS = 1;
  EvKeyCode = (uint8_t)(vk & 255);
  GetDocument()->UpdateAllViews(nullptr);
}

int CVornView::OnCreate() {
  if (CView::OnCreate() == -1) return -1;
  SetTimer(1, 1000);
  return 0;
}

// The timer only counts seconds; nothing repaints.
void CVornView::OnTimer(unsigned id) {
  iTimerT++;
  CView::OnTimer(id);
}

// A new client size: every window drawn again over the whole area, without
// a step (the last event is not run again).
void CVornView::OnSize(CDC* dc) {
  CRect r;
  GetClientRect(&r);
  ClientW = r.right;
  ClientH = r.bottom;
  if (StepCounter == 0) return;  // the first step draws the first picture
  if (EngineStep != MainStep) return;  // a bench draws its own picture
  ViewDC = dc;
  SelectPenDefault();
  SelectBrushDefault();
  RedrawWindows();
  ReleaseViewDC();
}

void CVornView::OnDraw(CDC* dc) {
  (void)GetDocument();
  CRect r;
  GetClientRect(&r);
  ClientW = r.right;
  ClientH = r.bottom;
  EngineStep(dc);
  // The context lives only as long as this repaint.
  ReleaseViewDC();
}
